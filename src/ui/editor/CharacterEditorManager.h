#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace Brindlecove::Engine {
class Animator;
class Image;
class Toggle;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
class UIButtonIconSet;
}

namespace Brindlecove::UI::Menus {
class ConfirmExitPage;
}

namespace Brindlecove {
class CharacterDef;
class CharacterMapDef;
class CharacterMapResolver;
}

namespace Brindlecove::UI::CharacterEditor {

class AbilityOption;
class CharacterMapOption;
class UpgradeOption;

/// The screen on which the player dresses the character and picks its skills and upgrades, beside a live preview. It
/// works the options that are active beneath it when it begins. Every change goes straight into the player data; only
/// `Save` writes the slot.
class CharacterEditorManager : public Engine::Component {
public:
    /// What the preview plays after a change of outfit.
    static inline std::string suggestedAnimation = "idle";

    void Describe(Engine::Fields& fields) override;

    void Save();
    void UpdateCharacter();
    void AddAbilities();
    void ApplyUpgrades();
    /// The option's own map, or the one that its group's switched-on members name; none for neither.
    Engine::Ref<CharacterMapDef> GetCharmapDef(const CharacterMapOption& option) const;
    /// None while the option is off.
    std::optional<std::string> GetSelectedCompositeString(const CharacterMapOption& option) const;

    /// Shows the exit confirmation, or hides it again; nothing while a menu is open over the editor.
    void OnUICancel();
    void OnTabLeft() { StepTab(-1); }
    void OnTabRight() { StepTab(1); }
    void OnControlSchemeChange();
    void SetButtonIcons(const Services::UIButtonIconSet& icons);

    Engine::Ref<Services::PlayerControlsInputService> InputService() const { return inputService; }
    Engine::Ref<Menus::ConfirmExitPage> ConfirmExitPage() const { return _confirmExitPage; }
    const std::vector<Engine::Ref<Engine::Toggle>>& Tabs() const { return _tabs; }
    Engine::Ref<Engine::Image> TabLeftIcon() const { return _tabLeftIcon; }
    Engine::Ref<Engine::Image> TabRightIcon() const { return _tabRightIcon; }

    Engine::Ref<CharacterDef> playerDef;
    Engine::Ref<Engine::SceneObject> rigPosition;

    // Found when the editor begins.
    Engine::Ref<CharacterMapResolver> characterMapResolver;
    Engine::Ref<Engine::Animator> rigAnimator;
    std::vector<Engine::Ref<CharacterMapOption>> characterMapOptions;
    std::vector<Engine::Ref<UpgradeOption>> upgradeOptions;
    std::vector<Engine::Ref<AbilityOption>> abilityOptions;

protected:
    void OnActivated() override;
    void OnBegin() override;
    void OnDeactivated() override;

private:
    void CreatePreview();
    template <class T>
    void Connect(const std::vector<Engine::Ref<T>>& options, void (CharacterEditorManager::*handler)());
    void SelectFirstOption();
    /// Ties each option to its neighbours in its row and in the rows above and below it.
    void LinkRows();
    /// A menu such as the lost gamepad's page is open over the editor, and the keys are its own.
    bool IsCoveredByMenu() const;
    bool IsConfirmingExit() const;
    void StepTab(int step);

    Engine::Ref<Services::PlayerControlsInputService> inputService;
    Engine::Ref<Menus::ConfirmExitPage> _confirmExitPage;
    std::vector<Engine::Ref<Engine::Toggle>> _tabs;
    Engine::Ref<Engine::Image> _tabLeftIcon;
    Engine::Ref<Engine::Image> _tabRightIcon;
    Engine::Ref<Engine::SceneObject> selectedBeforeConfirming;
};

}
