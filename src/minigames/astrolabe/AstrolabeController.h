#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Image;
class Template;
}

namespace Brindlecove {

/// The rounds of the astrolabe. Each puts goals on some of the stars, turns the goals away by a random angle, and is
/// completed when the player has brought the stars after them.
class AstrolabeController : public Engine::Component {
public:
    /// Rounds get one goal more each time, up to this many.
    static constexpr int mostGoals = 3;

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Also starts the first round.
    void CreateStars();
    void GenerateNewRound();
    void DeleteGoals();
    /// Takes a star position that has no goal in this round yet.
    int GetUnusedIndexPosition();
    /// To be called whenever a star meets or leaves a goal.
    void CheckRoundResult();
    bool IsRoundCompleted() const { return roundCompleted; }

    std::vector<Engine::Ref<Engine::SceneObject>> starsNormalPosition;
    /// The indexes of the star positions that have a goal.
    std::vector<int> starsPostionUsed;
    Engine::Ref<Engine::SceneObject> starPointerPosition;
    Engine::Ref<Engine::Template> starNormalPrefab;
    Engine::Ref<Engine::Template> starPointerPrefab;
    Engine::Ref<Engine::Template> goalNormalPrefab;
    Engine::Ref<Engine::Template> goalPointerPrefab;
    /// The parents of the goals, which turn about the same centre as the disk and the pointer.
    Engine::Ref<Engine::SceneObject> goalsNormalPlace;
    Engine::Ref<Engine::SceneObject> goalsPointerPlace;
    Engine::Ref<Engine::SceneObject> astrolabeBody;
    Engine::Ref<Engine::SceneObject> astrolabePointer;
    /// The number of goals on the disk in this round.
    int totalPositions = 1;
    Engine::Ref<Engine::Image> flashRoundComplete;
    /// The pointer's goal comes last.
    std::vector<Engine::Ref<Engine::SceneObject>> allGoals;

protected:
    void OnBegin() override { CreateStars(); }

private:
    void PlaceGoals();
    void SetDiskSolved(bool solved);
    Engine::Routine CompleteRound();

    bool diskSolved = false;
    bool roundCompleted = false;
};

}
