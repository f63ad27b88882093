#pragma once

#include "engine/core/Component.h"
#include "ui/framework/IUserInterface.h"

#include <vector>

namespace Brindlecove::Engine {
class Button;
class CanvasGroup;
class Image;
class InputActionMap;
class Sprite;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
class UIButtonIconSet;
}

namespace Brindlecove::UI::Menus {
class MenuController;
}

namespace Brindlecove::UI::OnScreenControls {
class HotbarController;
}

namespace Brindlecove {

class ItemContainerUI;
class ItemDef;
class LifeBar;

/// The HUD of a world scene: the action and skill buttons with their prompts, the hotbar, the life bar, the on-screen
/// stick, saving and pausing. Between `Show` and `Hide` it steps aside for as long as the player's input is hidden, and
/// is locked while an action map other than the player's or the camera's is current.
class OnScreenControlsSystem : public Engine::Component, public IUserInterface {
public:
    /// The pictures of the keys or buttons that work the three controls.
    class ControlIcons {
    public:
        void Describe(Engine::Fields& fields);
        void SetIcons(const Services::UIButtonIconSet& icons) const;

        Engine::Ref<Engine::Image> ContextAction() const { return _context; }
        Engine::Ref<Engine::Image> SwitchSkill() const { return _switchSkill; }
        Engine::Ref<Engine::Image> SkillAction() const { return _skillAction; }

    private:
        Engine::Ref<Engine::Image> _context;
        Engine::Ref<Engine::Image> _switchSkill;
        Engine::Ref<Engine::Image> _skillAction;
    };

    /// Declares the operations `Pause` and `Save` too.
    void Describe(Engine::Fields& fields) override;

    void Flush() override { Hide(); }
    void Show() override;
    void Hide() override;
    /// Not supported.
    void Refresh() override;

    /// While locked, the buttons and the pause action do nothing.
    void Lock();
    void Unlock();
    void Pause();
    void Unpause();
    void Save();

    /// Makes a submitted hotbar slot use its item. Only the first call counts.
    void BindHotbarToControls();
    void ExpandHotbar();
    /// Opens the bag where the item is, and marks its slot until the mark is taken off.
    void ExpandHotbarOn(const Engine::Ref<ItemDef>& item);
    /// Closes the bag and gives the player's map back, but not from under a menu, whose map it is then.
    void ShrinkHotbar();
    /// Where the buttons that a press on the world could land on instead are on the screen, while they show.
    std::vector<Engine::Rect> ButtonRects() const;
    /// Where the panels drawn over the world are on the screen while they show: the life bar with the coins, the
    /// objective's banner and the region's name.
    std::vector<Engine::Rect> PanelRects() const;

    /// Shows the icon of the contexts None and Attack, and leaves that of the others.
    void SetActionIcon();
    /// These two ignore a none sprite.
    void SetActionIcon(const Engine::Ref<Engine::Sprite>& sprite);
    void SetSkillIcon(const Engine::Ref<Engine::Sprite>& sprite);
    void ShowActionAndSwitchIconsInactive();
    void ShowActionAndSwitchIconsActive();

    Engine::Ref<Engine::CanvasGroup> HotbarCanvasGroup() const { return _hotbarCanvasGroup; }
    Engine::Ref<Engine::Button> SaveButon() const { return _saveButton; }
    const ControlIcons& ActionControlIcons() const { return _controlIcons; }
    Engine::Ref<UI::Menus::MenuController> PauseMenu() const { return _pauseMenu; }
    Engine::Ref<Services::PlayerControlsInputService> InputService() const { return inputService; }

    Engine::Ref<Engine::Image> actionIcon;
    Engine::Ref<Engine::Image> switchIcon;
    Engine::Ref<Engine::Image> skillIcon;
    Engine::Ref<ItemContainerUI> hotbarUI;
    Engine::Ref<LifeBar> lifeBar;
    Engine::Ref<Engine::SceneObject> joystick;
    Engine::Ref<Engine::Sprite> noActionSprite;
    Engine::Ref<Engine::Sprite> attackSprite;
    Engine::Ref<UI::OnScreenControls::HotbarController> hotbarExpand;

protected:
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    void SetVisible(bool visible);
    void OnActionMapChanged(Engine::InputActionMap* map);
    void OnInputShown();
    void OnControlSchemeChange();

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::CanvasGroup> _hotbarCanvasGroup;
    Engine::Ref<Engine::Button> _saveButton;
    ControlIcons _controlIcons;
    Engine::Ref<UI::Menus::MenuController> _pauseMenu;
    bool _hotbarControlBinded = false;

    /// The character input manager's, kept because that manager may be torn down first.
    Engine::Ref<Services::PlayerControlsInputService> inputService;
    /// From `Show` to `Hide`: whether the scene has a HUD at all.
    bool isInUse = false;
    bool isLocked = true;
};

}
