/*
 * Shows one line of dialogue at a time: name, portrait, voice, typed text, and then a confirmation
 * button or a set of choices. The line is read from members such as speaker, choices and
 * voiceAudio and from the typewriter's targetString, so these must be set before StartDialogue.
 * Refresh lays the line out, Show opens the box and starts the typing, and OnTyped lets the player
 * answer. The answer leaves through onDialogueSkipped or onDialogueChoiceSelected, and the box
 * stays open between lines until Hide or Flush.
 */
#include "quests/dialogue/DialogueSystem.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/animation/Tween2D.h"
#include "characters/camera/Pin.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/RichText.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/scenes/SceneManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// The one tag under which voices play: it lets a voice be stopped without knowing its clip, and
// tells its end apart from that of other sounds.
constexpr std::string_view voiceTag = "voice";
constexpr std::string_view advanceSound = "sfx-dialogskip";
constexpr std::string_view playerPlaceholder = "<Player>";
constexpr int talkingLayer = 1;
constexpr float bystanderRadius = 15;
// The player's rig is drawn at twice the size of everybody else's.
constexpr float playerPortraitSize = 0.7f;
constexpr float portraitSize = 1.4f;
constexpr Color silhouetteColor{0, 0, 0, 1};
// The box and the speaker's name above it, over the bottom of a wide screen.
constexpr float boxShareOfScreen = 0.36f;

std::string ShownPlayerName() {
    // Escaped, so that a name containing markup characters is shown as it was typed and does not
    // restyle the text.
    return EscapeRichText(DataManager::Instance()->playerData.playerName);
}

void StopVoice() {
    AudioManager::Instance()->Stop(voiceTag);
}

void RunFromStart(Tween2D& tween) {
    tween.StartTween(Tween2D::TweenDirection::Normal, Tween2D::TweenFrom::LastRecorded, 0);
}

void Rewind(Tween2D& tween) {
    // The progress is set as well as the tween stopped, because stopping alone would leave the
    // panel wherever it had got to.
    tween.SetProgress(0);
    tween.StopTween();
}

/// Subscribes, in place of any earlier subscription of the same handler.
template <class AnyEvent, class Method>
void AddOnce(AnyEvent& event, DialogueSystem* subscriber, Method method) {
    // Lines follow one another without the handlers being taken off in between. A plain Add for
    // each line would make a handler run twice on the second line and three times on the third.
    event.Remove(subscriber, method);
    event.Add(subscriber, method);
}

}

void DialogueSystem::Describe(Fields& fields) {
    fields("characterNameText", characterNameText);
    fields("typeWriter", typeWriter);
    fields("choiceButtons", choiceButtons);
    fields("confirmationButton", confirmationButton);
    fields("dialogueTween", dialogueTween);
    fields("choicesTween", choicesTween);
    fields("choicesPanelBackground", choicesPanelBackground);
    fields("_choicesCanvasGroup", _choicesCanvasGroup);
    fields("rigPivot", rigPivot);
    fields.Operation("OnConfirmationButtonSelected", this, &DialogueSystem::OnConfirmationButtonSelected);
    fields.Operation("OnChoiceSelected", this, &DialogueSystem::OnChoiceSelected);
    fields.Operation("FastForwardDialogue", this, &DialogueSystem::FastForwardDialogue);
}

void DialogueSystem::Validate(Validator& validator) const {
    validator.Require(characterNameText && typeWriter && confirmationButton && dialogueTween && rigPivot,
                      "the box needs its name text, typewriter, confirmation button, tween and rig pivot");
    validator.Require(choicesTween && choicesPanelBackground && _choicesCanvasGroup && !choiceButtons.empty(),
                      "the choices need their tween, background, canvas group and buttons");
    for (const Ref<SceneObject>& button : choiceButtons)
        validator.Require(button && button->GetComponentInChildren<Text>(), "each choice button needs a text");
}

Services::PlayerControlsInputService& DialogueSystem::InputService() {
    return *CharacterInputManager::FindInputService();
}

void DialogueSystem::OnBegin() {
    _choicesCanvasGroup->SetInteractable(false);
}

void DialogueSystem::StartDialogue() {
    // Refresh comes first: it fills in the text that Show begins to type, and settles whether
    // there are choices, which OnTyped reads.
    Refresh();
    Show();
}

void DialogueSystem::Refresh() {
    // Out of sight until OnTyped, so the line cannot be confirmed with the button while it is
    // being typed.
    confirmationButton->Owner().SetActive(false);
    // The result is written back, since the typewriter types targetString itself: "Hello
    // <Player>!" becomes "Hello Robin!" for a player called Robin.
    typeWriter->targetString = ReplaceAll(typeWriter->targetString, playerPlaceholder, ShownPlayerName());
    PlayVoice();
    RefreshChoices();
    // The voice and the choices are dealt with before this point because a line without a speaker
    // can have both.
    if (!speaker) {
        characterNameText->SetText("");
        return;
    }
    characterNameText->SetText(PlayerSpeaks() ? ShownPlayerName() : speaker->displayName);
    TurnBystanders();
    RefreshPortrait();
    AddOnce(AudioManager::Instance()->OnAudioEnded, this, &DialogueSystem::OnVoiceAudioEnded);
}

bool DialogueSystem::PlayerSpeaks() const {
    return speaker && speaker->id == CharacterDef::playerId;
}

void DialogueSystem::PlayVoice() {
    // The previous line's voice is cut off even when the new line has none.
    StopVoice();
    if (voiceAudio.empty())
        return;
    // The player's lines are recorded once per voice, so line7 with the voice low plays line7low.
    // Everyone else's clip is named by voiceAudio alone.
    const std::string voiceSet = PlayerSpeaks() ? DataManager::Instance()->playerData.playerVoice : "";
    AudioManager::Instance()->Play(voiceAudio + voiceSet, voiceTag);
}

void DialogueSystem::RefreshChoices() {
    SetHasChoices(false);
    Rewind(*choicesTween);
    choicesPanelBackground->SetColor({1, 1, 1, choices.empty() ? 0.f : 1.f});
    if (choices.size() > choiceButtons.size())
        Log::Warning("A line offers {} choices, but only {} can be shown", choices.size(), choiceButtons.size());
    // The loop runs over the buttons, not the choices, so that buttons left from a longer list are
    // switched off. With four buttons, two choices light the first two and hide the others; of
    // five choices the fifth is not shown.
    for (std::size_t index = 0; index < choiceButtons.size(); ++index) {
        const bool isOffered = index < choices.size();
        choiceButtons[index]->SetActive(isOffered);
        if (isOffered)
            choiceButtons[index]->GetComponentInChildren<Text>()->SetText(choices[index]);
    }
    // Only noted here. The canvas group stays closed to input until OnTyped opens it, so nobody
    // can answer a line that is still being typed.
    _hasChoices = !choices.empty();
}

void DialogueSystem::SetHasChoices(bool hasChoices) {
    _hasChoices = hasChoices;
    // Works in one direction only: true does not open the buttons to input, as that has to wait
    // for the typing.
    if (!hasChoices)
        _choicesCanvasGroup->SetInteractable(false);
}

void DialogueSystem::RefreshPortrait() {
    const bool isSilhouette = Contains(silhouetteDefs, speaker);
    const bool hasRig = !speaker->rigName.empty() || speaker->rigTemplate;
    const Ref<Template> rigTemplate = hasRig ? speaker->GetRigTemplate() : Ref<Template>();
    // The rig is kept while the same figure goes on speaking, which spares rebuilding it for each
    // line. A change of silhouette also needs a new one, because blackening overwrites the colours
    // of the parts and nothing here restores them.
    if (rig && (!rigTemplate || rig->Name() != rigTemplate->Name() || wasUsingSilhouette != isSilhouette))
        DestroyNow(rig);
    wasUsingSilhouette = isSilhouette;
    if (!rigTemplate)
        return;

    if (!rig)
        CreatePortrait(rigTemplate->Name());
    if (isSilhouette) {
        for (const Ref<SpriteRenderer>& part : rig->GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
            part->color = silhouetteColor;
    }
    if (const Ref<Animator> animator = rig->GetComponentInChildren<Animator>()) {
        animator->Play(animationName.empty() ? "idle" : animationName);
        // The talking layer is laid over the animation for the new line; OnVoiceAudioEnded takes
        // it off again when the voice ends.
        animator->SetLayerWeight(talkingLayer, 1);
    }
}

void DialogueSystem::CreatePortrait(const std::string& name) {
    const bool isPlayer = PlayerSpeaks();
    // Only the player has a chosen outfit; other speakers get an empty set of maps.
    const EntityManager::Maps outfit =
        isPlayer ? DataManager::Instance()->GetSelectedCharacterMaps() : EntityManager::Maps();
    rig = EntityManager::Instance()->CreateCharacterRig(speaker, outfit, isPlayer ? playerPortraitSize : portraitSize,
                                                        true);
    // RefreshPortrait compares this name with that of the next speaker's template to decide
    // whether the rig can stay.
    rig->SetName(name);
    rig->GetComponentInChildren<SortingGroup>()->sortingLayer = SortingLayer::Named("UI");
    rig->AddComponent<Pin>()->PinTo(rigPivot);
}

void DialogueSystem::TurnBystanders() const {
    // A speaker with no body in the scene turns nobody. If there are several, the first one found
    // is the one that the others face.
    const EntityManager::Characters bodies = EntityManager::Instance()->GetAllCharactersByDef(speaker);
    if (bodies.empty())
        return;
    const Vec2 speakerPosition = bodies.front()->Owner().Position2D();
    for (const Ref<Collider2D>& collider : Physics::OverlapCircle(speakerPosition, bystanderRadius)) {
        const Ref<Character> character = collider->GetComponent<Character>();
        if (!character || character->characterDef == speaker || Contains(speakerIgnorers, character->characterDef))
            continue;
        SceneObject& body = character->Owner();
        // A body at x 2 gets 1 when the speaker is at 5; one at 8, or at exactly 5, gets -1.
        // Taking the absolute value first removes the old direction but keeps the width, so -1.2
        // becomes 1.2 or stays -1.2.
        const float facing = body.Position().x < speakerPosition.x ? 1.f : -1.f;
        body.SetLocalScale(Vec3(facing * std::abs(body.LocalScale().x), body.LocalScale().y, 0));
    }
}

void DialogueSystem::Show() {
    Services::PlayerControlsInputService& input = InputService();
    // The event only reports later changes, so the icons for the present controls are set by hand.
    RefreshButtonIcons();
    AddOnce(input.ControlSchemeChangedEvent, this, &DialogueSystem::RefreshButtonIcons);
    input.SetCurrentActionMap(input.Controls().UI());
    confirmationButton->Select();
    // True for the first line only. Further lines reuse the open box, which therefore neither
    // slides in again nor moves the camera.
    if (!isOpen) {
        RunFromStart(*dialogueTween);
        isOpen = true;
        SceneManager::Instance()->AutoFocusAroundPlayer(boxShareOfScreen);
    }
    // Typed from the first frame in which the box shows, also while it slides up, so it is never seen empty.
    StartTyping();
}

void DialogueSystem::RefreshButtonIcons() {
    // Without a set of icons the button keeps the picture it has.
    if (const Services::UIButtonIconSet* icons = InputService().CurrentButtonIcons())
        SetButtonIcons(*icons);
}

void DialogueSystem::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    confirmationButton->GetImage()->SetSprite(icons.Confirm().primary);
}

void DialogueSystem::StartTyping() {
    AddOnce(typeWriter->onFinishedEvent, this, &DialogueSystem::OnTyped);
    typeWriter->StartTypeWriteText();
}

void DialogueSystem::OnTyped() {
    // One call per line; StartTyping subscribes again for the next.
    typeWriter->onFinishedEvent.Remove(this, &DialogueSystem::OnTyped);
    // The button and the choices exclude each other, so a line with choices can only be answered
    // by picking one.
    confirmationButton->Owner().SetActive(!_hasChoices);
    if (!isOpen || !_hasChoices)
        return;
    RunFromStart(*choicesTween);
    _choicesCanvasGroup->SetInteractable(true);
    // A pointer that already rests on an answer keeps it lit.
    const auto isHovered = [](const Ref<SceneObject>& button) {
        const Ref<Selectable> choice = button->GetComponent<Selectable>();
        // Buttons that are not offered remain in the list but are inactive, and must not be
        // selected.
        return button->ActiveSelf() && choice && choice->IsHovered();
    };
    const Ref<SceneObject> hovered = FirstWhere(choiceButtons, isHovered);
    EventSystem::Current().SetSelected(hovered ? hovered : choiceButtons.front());
}

void DialogueSystem::Hide() {
    // A second call must not reset the camera or hand the input to the character, as another
    // screen may hold it by then.
    if (!isOpen)
        return;
    DestroyNow(rig);
    StopVoice();
    Flush();
    SceneManager::Instance()->ResetDefaultCamera();
    InputService().SetCurrentActionMap(InputService().Controls().PlayerCharacter());
}

// Clears the box alone. The portrait, voice, camera and input are left to Hide, and the choices
// and voiceAudio keep their values until they are set for another line.
void DialogueSystem::Flush() {
    confirmationButton->Owner().SetActive(false);
    SetHasChoices(false);
    isOpen = false;
    Rewind(*dialogueTween);
    Rewind(*choicesTween);
    typeWriter->ClearTypeWriteText();
    characterNameText->SetText("");
    speaker = {};
}

void DialogueSystem::OnConfirmationButtonSelected() {
    AudioManager::Instance()->Play(advanceSound);
    // The box does not close or move on by itself; that is up to whoever listens.
    onDialogueSkipped.Raise(-1);
}

void DialogueSystem::OnChoiceSelected(int choiceIndex) {
    AudioManager::Instance()->Play(advanceSound);
    // Has to come before the event. It stops a second click from answering again, and a listener
    // may start the next line at once, whose choices would be wiped if this ran afterwards.
    SetHasChoices(false);
    onDialogueChoiceSelected.Raise(choiceIndex);
}

void DialogueSystem::FastForwardDialogue() {
    if (isOpen && typeWriter->isTypeWriting)
        typeWriter->FinishTypeWriteText();
    // Also done when the text is already complete, so that the rest of a long voice clip can be
    // cut short.
    StopVoice();
}

void DialogueSystem::OnVoiceAudioEnded(const std::string& tag) {
    // The event is raised for other sounds as well, and the portrait may have gone before its
    // voice ended.
    if (tag != voiceTag || !rig)
        return;
    if (const Ref<Animator> animator = rig->GetComponentInChildren<Animator>())
        animator->SetLayerWeight(talkingLayer, 0);
}

void DialogueSystem::AddSilhouetteDef(const Ref<CharacterDef>& def) {
    // Takes effect at the next Refresh, not on a portrait already shown. Adding twice keeps one
    // entry, so a single removal undoes it.
    AddUnique(silhouetteDefs, def);
}

void DialogueSystem::RemoveSilhouetteDef(const Ref<CharacterDef>& def) {
    RemoveFirst(silhouetteDefs, def);
}

void DialogueSystem::AddSpeakerIgnorer(const Ref<CharacterDef>& def) {
    // Characters of these definitions keep their direction in TurnBystanders, whoever is speaking.
    AddUnique(speakerIgnorers, def);
}

void DialogueSystem::RemoveSpeakerIgnorer(const Ref<CharacterDef>& def) {
    RemoveFirst(speakerIgnorers, def);
}

}
