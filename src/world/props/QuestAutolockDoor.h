#pragma once

#include "world/props/Door.h"

namespace Brindlecove {

enum class QuestAutolockBehavior { LockWhenQuestActive, UnlockWhenQuestActive };

/// A door that the start and the end of any quest open and shut, whatever weight it has.
class QuestAutolockDoor : public Door {
public:
    void Describe(Engine::Fields& fields) override;

    QuestAutolockBehavior behavior = QuestAutolockBehavior::LockWhenQuestActive;

protected:
    void OnActivated() override;
    void OnBegin() override;
    void OnDeactivated() override;

    bool CheckUnlockCondition() const override { return true; }
    bool CheckLockCondition() const override { return true; }

private:
    void FollowQuest(bool isQuestActive);
};

}
