/*
 * Runs the rounds as a loop. The stars are created once, and each round then lays fresh goals on
 * star positions and turns them away. Stars that meet or leave goals report through
 * CheckRoundResult, which opens the pointer's turn and finally starts CompleteRound; that routine
 * counts the round and calls GenerateNewRound again. The state shared with the other classes lies
 * in the game manager: canRotate, pointerTime, gameCompleted and the round count.
 */
#include "minigames/astrolabe/AstrolabeController.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManager.h"
#include "minigames/astrolabe/AstrolabeAudio.h"
#include "minigames/astrolabe/AstrolabeGameManager.h"
#include "minigames/astrolabe/AstrolabeGoal.h"
#include "minigames/astrolabe/AstrolabeStar.h"
#include "minigames/framework/Draws.h"

namespace Brindlecove {

using namespace Engine;

namespace {

AstrolabeGameManager& Game() {
    return *AstrolabeGameManager::Instance();
}

void CreateStar(const Ref<Template>& source, const Ref<SceneObject>& place, bool isPointer) {
    Instantiate(source, place->Position(), place)->GetComponent<AstrolabeStar>()->isPointer = isPointer;
}

/// Whole degrees, and never so few that the goals still lie on their stars.
float RandomTurn() {
    // Both ends are kept off, because 350 degrees is only 10 degrees away in the other direction.
    constexpr int least = 10;
    return static_cast<float>(Random::Range(least, 360 - least));
}

}

void AstrolabeController::Describe(Fields& fields) {
    fields("starsNormalPosition", starsNormalPosition);
    fields("starPointerPosition", starPointerPosition);
    fields("starNormalPrefab", starNormalPrefab);
    fields("starPointerPrefab", starPointerPrefab);
    fields("goalNormalPrefab", goalNormalPrefab);
    fields("goalPointerPrefab", goalPointerPrefab);
    fields("goalsNormalPlace", goalsNormalPlace);
    fields("goalsPointerPlace", goalsPointerPlace);
    fields("astrolabeBody", astrolabeBody);
    fields("astrolabePointer", astrolabePointer);
    fields("totalPositions", totalPositions);
    fields("flashRoundComplete", flashRoundComplete);
}

void AstrolabeController::Validate(Validator& validator) const {
    validator.Require(totalPositions >= 1, "totalPositions must be at least 1");
    // The larger of the two counts, since totalPositions grows up to mostGoals: a start at 1 still
    // needs 3 star positions, while a start at 5 needs 5.
    validator.Require(std::max(totalPositions, mostGoals) <= Count(starsNormalPosition),
                      "a round would have more goals than there are star positions");
}

void AstrolabeController::CreateStars() {
    for (const Ref<SceneObject>& place : starsNormalPosition)
        CreateStar(starNormalPrefab, place, false);
    CreateStar(starPointerPrefab, starPointerPosition, true);
    GenerateNewRound();
}

void AstrolabeController::GenerateNewRound() {
    constexpr float flashFade = 0.35f;
    // After the last round this stays false, because the return below comes before it is set back.
    Game().canRotate = false;
    if (Game().gameCompleted)
        return;
    roundCompleted = false;
    SetDiskSolved(false);
    DeleteGoals();

    // With everything at rest first, the angles drawn below are the solution, wherever the last round left the disk.
    for (const Ref<SceneObject>& part : {astrolabeBody, astrolabePointer, goalsNormalPlace, goalsPointerPlace})
        part->SetLocalAngle(0);
    PlaceGoals();
    // The goals are children of this place and turn with it: at a turn of 120 the disk matches
    // again at 120.
    goalsNormalPlace->SetLocalAngle(RandomTurn());
    goalsPointerPlace->SetLocalAngle(RandomTurn());

    Game().canRotate = true;
    Tweens::Fade(*flashRoundComplete, 0, flashFade);
}

void AstrolabeController::DeleteGoals() {
    // The list is emptied before the first Destroy, so a check that runs meanwhile counts no goals
    // that are going away.
    for (const Ref<SceneObject>& goal : std::exchange(allGoals, {}))
        Destroy(goal);
    starsPostionUsed.clear();
}

void AstrolabeController::PlaceGoals() {
    for (int goal = 0; goal < totalPositions; ++goal) {
        const Vec3 position = starsNormalPosition.at(GetUnusedIndexPosition())->Position();
        allGoals.push_back(Instantiate(goalNormalPrefab, position, goalsNormalPlace));
    }
    allGoals.push_back(Instantiate(goalPointerPrefab, starPointerPosition->Position(), goalsPointerPlace));
}

int AstrolabeController::GetUnusedIndexPosition() {
    // The index is added only after the draw has ended, so it is never compared with itself.
    // DrawUntil gives up at its limit and may then return a used index, which is why Validate asks
    // for enough positions.
    return starsPostionUsed.emplace_back(DrawUntil([this] { return Random::Range(0, Count(starsNormalPosition)); },
                                                   [this](int index) { return !Contains(starsPostionUsed, index); }));
}

void AstrolabeController::CheckRoundResult() {
    // CompleteRound sets this before its first wait, so stars that move during the pauses cannot
    // complete the same round twice.
    if (roundCompleted)
        return;
    const auto matched = std::ranges::count_if(
        allGoals, [](const Ref<SceneObject>& goal) { return goal && goal->GetComponent<AstrolabeGoal>()->isMatched; });
    // Completion takes two steps. With two goals on the disk, the second match sets diskSolved,
    // and the third, found by a later call, completes the round. If a star slips off before that,
    // the count falls and diskSolved is taken back.
    if (diskSolved && matched == totalPositions + 1)
        StartRoutine(CompleteRound());
    else
        SetDiskSolved(matched == totalPositions);
}

void AstrolabeController::SetDiskSolved(bool solved) {
    diskSolved = solved;
    Game().pointerTime = solved;
}

Routine AstrolabeController::CompleteRound() {
    constexpr float pause = 1;
    constexpr float flashOpacity = 0.85f;
    constexpr float flashRise = 0.6f;
    AudioManager::Instance()->Play(AstrolabeAudio::Instance()->completeRound);
    roundCompleted = true;
    co_await Seconds(pause);

    // Counted before the check, which compares this number with totalRounds. The check sets
    // gameCompleted at once, so the GenerateNewRound at the end of this routine lays no further
    // goals.
    ++Game().amountRoundsCompleted;
    Game().CheckFinalGame();
    Tweens::Fade(*flashRoundComplete, flashOpacity, flashRise);
    co_await Seconds(pause);

    // From a start of 1, five rounds have 1, 2, 3, 3 and 3 goals on the disk.
    if (totalPositions < mostGoals)
        ++totalPositions;
    GenerateNewRound();
}

}
