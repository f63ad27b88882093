#pragma once

#include "engine/input/InputDevice.h"
#include "ui/framework/MenuController.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlecove::Engine {
class Sprite;
}

namespace Brindlecove::UI {
class LevelNameNotification;
class ObjectiveNotification;
}

namespace Brindlecove {
class ItemDef;
class ObjectiveEventNode;
class QuestGraph;
class RegionDef;
class SkillDef;
}

namespace Brindlecove::UI::Menus {

/// Tells the player what has happened: on pages that the player closes, and on banners that need no answer. It also
/// stops the game while the gamepad in use is disconnected.
class NotificationsController : public MenuController {
public:
    /// Raised once, when the notification's page is closed or covered, while the menu still holds the "UI" map:
    /// `notifications->NewSkill(skill)->Add(this, &Node::OnClosed)`. A notification that a listener asks for opens a
    /// frame later. Null when the menu lacks the page.
    using CloseEvent = std::shared_ptr<Engine::Event<>>;

    void Describe(Engine::Fields& fields) override;

    CloseEvent NewItem(const Engine::Ref<ItemDef>& item);
    CloseEvent NewSkill(const Engine::Ref<SkillDef>& skill);
    CloseEvent GoldReward(int amount);
    CloseEvent NewMessage(const std::string& title, const std::string& message);
    CloseEvent QuestCompleted(const Engine::Ref<QuestGraph>& quest);

    /// Shows the saving icon for a moment.
    void Saving();
    void RegionName(const Engine::Ref<RegionDef>& region);
    void NewObjective(const Engine::Ref<ObjectiveEventNode>& objectiveNode);
    void NewObjective(const std::string& title, const std::string& description);
    void HideObjectiveUI();

    Engine::Ref<LevelNameNotification> LevelNameBanner() const { return _levelNameBanner; }
    Engine::Ref<ObjectiveNotification> ObjectiveModal() const { return _objectiveModal; }
    Engine::Ref<Engine::SceneObject> SavingIcon() const { return _savingIcon; }
    Engine::Ref<Engine::Sprite> CoinSprite() const { return _coinSprite; }

protected:
    void OnBegin() override;
    void OnDeactivated() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    struct Waiter {
        Engine::Ref<UIElement> page;
        CloseEvent closed;
    };

    template <class Page, class... Details>
    CloseEvent Notify(std::string_view sound, const Details&... details);
    Engine::Routine Present(Waiter waiter);
    void OnPageClosed(const Engine::Ref<UIElement>& page);
    Engine::Routine ShowSavingIcon();

    void OnDeviceConfigChanged(Engine::InputDevice& device, Engine::InputDeviceChange change);
    void UnPause();
    void LetTimeRun();

    Engine::Ref<LevelNameNotification> _levelNameBanner;
    Engine::Ref<ObjectiveNotification> _objectiveModal;
    Engine::Ref<Engine::SceneObject> _savingIcon;
    Engine::Ref<Engine::Sprite> _coinSprite;

    std::vector<Waiter> waiters;
    Engine::RoutineHandle regionBanner;
    bool isTellingWaiters = false;
    bool hasStoppedTime = false;
};

}
