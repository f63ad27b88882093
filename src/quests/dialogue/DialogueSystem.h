#pragma once

#include "engine/core/Component.h"
#include "quests/dialogue/TypeWriterText.h"
#include "ui/framework/IUserInterface.h"

#include <string>
#include <vector>

namespace Brindlecove::Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
class UIButtonIconSet;
}

namespace Brindlecove {

class CharacterDef;
class Tween2D;

/// The dialogue box. It shows one line at a time: the speaker's name and animated portrait, the typed and voiced text,
/// and then a confirmation button or up to four choices.
///
/// The caller sets `speaker`, `typeWriter->targetString`, `voiceAudio`, `choices` and `animationName`, subscribes to
/// one of the two events and calls `StartDialogue`. The box stays open for the next line until the caller hides it.
class DialogueSystem : public Engine::Component, public IUserInterface {
public:
    using DialogueEvent = Engine::Event<int>;

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void StartDialogue();

    void Refresh() override;
    /// Takes the input, and types the line at once, also while the box slides up.
    void Show() override;
    /// Gives the input to the player's character and the camera back to exploration.
    void Hide() override;
    void Flush() override;

    void OnConfirmationButtonSelected();
    /// Choices count from 1.
    void OnChoiceSelected(int choiceIndex);
    /// Shows the rest of the text at once and silences the voice.
    void FastForwardDialogue();
    void OnVoiceAudioEnded(const std::string& tag);

    void AddSilhouetteDef(const Engine::Ref<CharacterDef>& def);
    void RemoveSilhouetteDef(const Engine::Ref<CharacterDef>& def);
    void ClearSilhouetteDefs() { silhouetteDefs.clear(); }
    void AddSpeakerIgnorer(const Engine::Ref<CharacterDef>& def);
    void RemoveSpeakerIgnorer(const Engine::Ref<CharacterDef>& def);
    void ClearSpeakerIgnorer() { speakerIgnorers.clear(); }

    void SetButtonIcons(const Services::UIButtonIconSet& icons);

    Engine::Ref<Engine::CanvasGroup> ChoicesCanvasGroup() const { return _choicesCanvasGroup; }
    bool HasChoices() const { return _hasChoices; }
    /// False also locks the choices.
    void SetHasChoices(bool hasChoices);

    // The line.
    Engine::Ref<CharacterDef> speaker;
    /// A clip's name, or empty. For the player, the name of the chosen voice is appended.
    std::string voiceAudio;
    /// The portrait's animator state; "idle" when empty.
    std::string animationName;
    std::vector<std::string> choices;

    // Authored.
    Engine::Ref<Engine::Text> characterNameText;
    Engine::Ref<TypeWriterText> typeWriter;
    std::vector<Engine::Ref<Engine::SceneObject>> choiceButtons;
    Engine::Ref<Engine::Button> confirmationButton;
    Engine::Ref<Tween2D> dialogueTween;
    Engine::Ref<Tween2D> choicesTween;
    Engine::Ref<Engine::Image> choicesPanelBackground;
    /// Where the portrait's feet stand.
    Engine::Ref<Engine::SceneObject> rigPivot;

    bool isOpen = false;
    /// Carries -1.
    DialogueEvent onDialogueSkipped;
    DialogueEvent onDialogueChoiceSelected;
    Engine::Ref<Engine::SceneObject> rig;
    std::vector<Engine::Ref<CharacterDef>> silhouetteDefs;
    /// Characters who do not turn towards whoever speaks.
    std::vector<Engine::Ref<CharacterDef>> speakerIgnorers;
    bool wasUsingSilhouette = false;

protected:
    void OnBegin() override;

private:
    static Services::PlayerControlsInputService& InputService();

    bool PlayerSpeaks() const;
    void PlayVoice();
    void RefreshChoices();
    void RefreshPortrait();
    void CreatePortrait(const std::string& name);
    void TurnBystanders() const;
    void RefreshButtonIcons();
    void StartTyping();
    void OnTyped();

    Engine::Ref<Engine::CanvasGroup> _choicesCanvasGroup;
    bool _hasChoices = false;
};

}
