#pragma once

#include "engine/content/Asset.h"

#include <vector>

namespace Brindlecove::Engine {
class Sprite;
}

namespace Brindlecove::Achievements {

class AchievementVariable;
class TrackedVariables;

enum class ComparisonTypes { Equal, GreaterThan, GreaterThanOrEqual, LessThan, LessThanOrEqual };

/// Compares one counter with a target.
struct AchievementCondition {
    void Describe(Engine::Fields& fields);
    bool Evaluate(int currentValue) const;

    Engine::Ref<AchievementVariable> variable;
    ComparisonTypes comparator = ComparisonTypes::GreaterThanOrEqual;
    int targetValue = 1;
    bool contributesToProgress = true;
};

/// What one check of an achievement found.
struct AchievementStatus {
    /// One of the achievement's counters is not tracked, so the rest says nothing.
    bool shouldNotReportProgress = false;
    bool shouldUnlock = true;
    float progress = 0;
};

/// One achievement: it unlocks when all its conditions hold.
class AchievementDef : public Engine::Asset {
public:
    class IconSet {
    public:
        void Describe(Engine::Fields& fields);

        const Engine::Ref<Engine::Sprite>& Unlocked() const { return _unlocked; }
        const Engine::Ref<Engine::Sprite>& Locked() const { return _locked; }

    private:
        Engine::Ref<Engine::Sprite> _unlocked;
        Engine::Ref<Engine::Sprite> _locked;
    };

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// The id at the desktop store.
    const std::string& AchievementID() const { return _id; }
    /// The id at the phone's game service.
    const std::string& AndroidID() const { return _androidID; }
    const std::string& DisplayName() const { return _displayName; }
    const std::string& Description() const { return _description; }
    const IconSet& Icons() const { return _icons; }
    const std::vector<AchievementCondition>& Conditions() const { return _conditions; }

    AchievementStatus Check(const TrackedVariables& variables) const;

private:
    std::string _id;
    std::string _androidID;
    std::string _displayName;
    std::string _description;
    IconSet _icons;
    std::vector<AchievementCondition> _conditions;
};

}
