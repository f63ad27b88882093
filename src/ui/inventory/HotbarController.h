#pragma once

#include "ui/hud/ExpandablePanel.h"

#include <vector>

namespace Brindlecove::Engine {
class Button;
class Image;
class InputActionMap;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
class UIButtonIconSet;
}

namespace Brindlecove {
class ItemContainerUI;
class ItemDef;
}

namespace Brindlecove::UI::OnScreenControls {

class HotbarTab;

/// The player's bag: a panel with a tab for each inventory, which holds the "UI" action map while it is open.
///
/// The hotbar action opens and closes it, and the cancel action or a press beside it closes it. So does anyone who
/// makes the player's map current. While it is hidden, or a menu is open over it, as an item's popup is, it leaves the
/// actions alone.
class HotbarController : public ExpandablePanel {
public:
    void Describe(Engine::Fields& fields) override;
    /// Does nothing while the "UI" map is current, or while the bag is hidden or under a menu.
    void Expand() override;
    void Shrink() override;
    /// Opens on the first tab that holds the item, so that the player sees the slot that is asked for.
    void ExpandOn(const Engine::Ref<ItemDef>& item);
    void SetButtonIcons(const Services::UIButtonIconSet& icons);

    Engine::Ref<ItemContainerUI> ContainerUI() const { return _containerUI; }
    const std::vector<Engine::Ref<HotbarTab>>& Tabs() const { return _tabs; }
    Engine::Ref<Engine::Button> ClickAwayArea() const { return _clickAwayArea; }
    Engine::Ref<Engine::Image> ToggleIcon() const { return _toggleIcon; }
    Engine::Ref<Engine::Image> TabLeftIcon() const { return _tabLeftIcon; }
    Engine::Ref<Engine::Image> TabRightIcon() const { return _tabRightIcon; }

protected:
    void OnActivated() override;
    void OnBegin() override { OnControlSchemeChange(); }
    void OnFrame() override;
    void OnDeactivated() override;

private:
    bool IsWithinReach() const;
    void HoldInput();
    void ReleaseInput();
    /// The first slot stands in for none.
    void SelectSlot(const Engine::Ref<Engine::SceneObject>& preferred);
    void SelectFirstSlot() { SelectSlot(nullptr); }
    void StepTab(int step);

    void OnHotbarAction();
    void OnCancel();
    void OnTabLeft() { StepTab(-1); }
    void OnTabRight() { StepTab(1); }
    void OnTabSelected(HotbarTab& tab);
    void OnItemClicked();
    void OnActionMapChanged(Engine::InputActionMap* map);
    void OnControlSchemeChange();

    Engine::Ref<ItemContainerUI> _containerUI;
    std::vector<Engine::Ref<HotbarTab>> _tabs;
    Engine::Ref<Engine::Button> _clickAwayArea;
    Engine::Ref<Engine::Image> _toggleIcon;
    Engine::Ref<Engine::Image> _tabLeftIcon;
    Engine::Ref<Engine::Image> _tabRightIcon;

    Engine::Ref<Services::PlayerControlsInputService> inputService;
    bool holdsInput = false;
    Engine::Ref<Engine::SceneObject> lastUsedSlot;
};

}
