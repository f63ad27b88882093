/*
 * Starts a game from a save that is rewritten to grant the player a given list of skills, and
 * gives tests short ways to read the player's place, states and achievement counters. The
 * constructor passes the save through WithSkills before StartedGame sees it, so the skills are
 * there from the first frame.
 */
#pragma once

#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "characters/states/CharacterStateResolver.h"
#include "engine/Engine.h"
#include "foundation/definitions/SkillDef.h"
#include "services/achievements/AchievementVariable.h"
#include "support/StartedGame.h"

#include <gmock/gmock.h>

namespace Brindlecove::Testing {

/// The game with a player who has these skills, named without their "skill_". The first that can be selected is on the
/// button.
class SkillGame : public StartedGame {
public:
    static constexpr Engine::Key actionKey = Engine::Key::Z;
    static constexpr Engine::Key skillKey = Engine::Key::X;
    static constexpr Engine::Key switchKey = Engine::Key::C;

    explicit SkillGame(const std::vector<std::string>& skills, SaveSetup save = {.region = "Quay", .marker = "fight-a"},
                       const GameSetup& setup = {})
        : StartedGame(WithSkills(std::move(save), skills), setup) {}

    static Engine::Ref<SkillDef> Def(const std::string& skill) {
        return Engine::Resources::Load<SkillDef>("SkillDefs/skill_" + skill);
    }
    static Engine::Vec2 Position() { return Player().Owner().Position2D(); }
    static bool Holds(std::string_view state) { return Player().stateResolver->HasState(state); }

    // Reads 0 when TryGetValue leaves the value untouched.
    static int Counter(const std::string& name) {
        int value = 0;
        Engine::Content::Load<Achievements::AchievementVariable>("Assets/Achievements/Counters/" + name)
            ->TryGetValue(value);
        return value;
    }

private:
    // Takes both arguments by value, since it changes them: "gravitygun" becomes
    // "skill_gravitygun". The order of the list is kept, and the edit set here replaces one that
    // the caller put into the save.
    static SaveSetup WithSkills(SaveSetup save, std::vector<std::string> skills) {
        for (std::string& skill : skills)
            skill.insert(0, "skill_");
        save.edit = [skills](SerializablePlayerData& data) { data.skillsUnlocked = data.skillsActive = skills; };
        return save;
    }
};

}
