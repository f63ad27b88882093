#pragma once

#include "quests/QuestEventNode.h"

#include <memory>

namespace Brindlecove::Achievements {
class AchievementVariable;
}

namespace Brindlecove {

class CollectableCardDef;
class DeployableItemDef;
class SkillDef;

/// A reward that is shown in a popup. It holds the player's controls, and exits when the popup is closed.
class PopupNode : public QuestEventNode {
public:
    using CloseEvent = std::shared_ptr<Engine::Event<>>;

    Engine::Routine OnEnter() override;
    Engine::Routine OnExit() override;
    void OnAbandoned() override;

    CloseEvent uiCloseEvent;

protected:
    /// Gives the reward, and ends in `AwaitPopup` or `Exit`.
    virtual void Present() = 0;

    /// Calls `onClosed` when the popup closes; at once, with a warning, when it could not be opened.
    void AwaitPopup(CloseEvent closeEvent, std::function<void()> onClosed);
    void ExitAfter(CloseEvent closeEvent);

private:
    void StopListening();
};

/// One prop for the sandbox.
class GiveDeployableItem : public PopupNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<DeployableItemDef> item;

protected:
    void Present() override;
};

/// Coins, and after them a card if the player knows of it and has not found it yet.
class GiveGold : public PopupNode {
public:
    void Describe(Engine::Fields& fields) override;
    Engine::Routine OnEnter() override;

    /// On Android; elsewhere the player gets four times as many.
    int amount = 1;
    Engine::Ref<CollectableCardDef> cardDef;

protected:
    void Present() override;

private:
    int Coins() const;
    bool IsCardDue() const;
    void ShowCard();
    void GiveCard();
};

/// Gives the player a skill and selects it. One that is unlocked already shows nothing.
class SkillUnlock : public PopupNode {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    Engine::Ref<SkillDef> skillDef;

protected:
    void Present() override;
};

/// Completes the quest, drops all resource items and switches the player's light off. It does not save.
class QuestEnd : public PopupNode {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Achievements::AchievementVariable> QuestCompleteVariable() const { return _questCompleteVariable; }

    bool showNotification = true;

protected:
    void Present() override;

private:
    Engine::Ref<Achievements::AchievementVariable> _questCompleteVariable;
};

}
