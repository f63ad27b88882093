#pragma once

#include "foundation/managers/Manager.h"

#include <string>
#include <vector>

namespace Brindlecove::Engine {
class Canvas;
class Sprite;
class Template;
}

namespace Brindlecove::UI {
class VirtualMouse;
}

namespace Brindlecove::UI::Menus {
class AdsPageController;
class EmailPopupController;
class ItemPopupsController;
class LevelSelectionController;
class MenuController;
class NotificationsController;
class VendingMachineController;
}

namespace Brindlecove {

class ComicCutsceneSystem;
class QuestEventNode;
class RegionDef;
class DialogueSystem;
class OnScreenControlsSystem;
class SandboxUI;

/// Lives on the interface's canvas and holds every interface system that the rest of the game reaches. It shows the
/// HUD in world scenes and hides it in all others.
///
/// It must be created after the inventory manager, whose containers it hands to the lists, and after the scene manager,
/// whose set-up of a loaded scene has to come before its own.
class UIManager : public Manager<UIManager> {
public:
    void Describe(Engine::Fields& fields) override;

    /// Lets go of what belongs to the scene that is being left.
    void OnBeforeSceneUnload();
    /// Replaces the objective pointers. A side quest that starts in this region gets one only at the start of a scene.
    void UpdateQuestPointers(bool isSceneStart);
    /// Whether the way to this node lies through the chart table: the start of a main quest that waits in another
    /// level, which the chart can take the player to, while no quest is under way and the player is in the level where
    /// the chart stands.
    bool IsLedThroughTheChart(const Engine::Ref<QuestEventNode>& node) const;
    /// Whether any menu of the interface has a page open.
    bool IsMenuOpen() const;

    Engine::Ref<UI::Menus::ItemPopupsController> ItemDetails() const { return _itemDetails; }
    Engine::Ref<UI::Menus::EmailPopupController> EmailPopup() const { return _emailPopup; }
    Engine::Ref<Brindlecove::SandboxUI> SandboxUI() const { return _sandboxUI; }
    Engine::Ref<UI::Menus::AdsPageController> AdsUI() const { return _adsUI; }
    Engine::Ref<UI::VirtualMouse> VirtualMouse() const { return _virtualMouse; }

    Engine::Ref<DialogueSystem> dialogueSystem;
    Engine::Ref<ComicCutsceneSystem> comicCutsceneSystem;
    Engine::Ref<OnScreenControlsSystem> onScreenControlsSystem;
    Engine::Ref<UI::Menus::NotificationsController> notifications;
    Engine::Ref<UI::Menus::VendingMachineController> vendingSystem;
    Engine::Ref<UI::Menus::LevelSelectionController> levelSelectionUI;

    Engine::Ref<Engine::SceneObject> questPointersRoot;
    /// For reference only: a pointer uses the arrows of its own template.
    Engine::Ref<Engine::Sprite> primaryObjectiveArrow;
    Engine::Ref<Engine::Sprite> secondaryObjectiveArrow;
    Engine::Ref<Engine::Template> questPointerPrefab;
    int questPointersCount = 0;
    /// Where the chart table stands, from which the player travels to the other levels. While the next main quest waits
    /// in another level, the arrow and the objective banner lead there, so that the way on is shown between quests too.
    Engine::Ref<RegionDef> chartRegion;
    std::string chartMarker;
    /// The banner's line under the waiting quest's name; "<Level>" stands for the level's name on the chart.
    std::string chartDescription;

    /// Treats every scene as a world scene.
    bool simulateWorldScene = false;

protected:
    Engine::Routine Initialize() override;
    void OnDeactivated() override;

private:
    void OnSceneLoaded();
    void OnWorldSceneLoaded();
    void OnNonWorldSceneLoaded();
    /// Names the first of these quest starts in the objective banner, or takes the banner's words of the last one away.
    void LeadThroughTheChart(const std::vector<Engine::Ref<QuestEventNode>>& starts);

    Engine::Ref<UI::Menus::ItemPopupsController> _itemDetails;
    Engine::Ref<UI::Menus::EmailPopupController> _emailPopup;
    Engine::Ref<Brindlecove::SandboxUI> _sandboxUI;
    Engine::Ref<UI::Menus::AdsPageController> _adsUI;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<UI::VirtualMouse> _virtualMouse;
    std::vector<Engine::Ref<UI::Menus::MenuController>> menus;
    /// The banner's title while it leads through the chart table, else empty.
    std::string chartLeadShown;
};

}
