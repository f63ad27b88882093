/*
 * Shuffles the sprites over the slots, turns taps into selections and swaps, and ends the game
 * once the order is sorted. Pointer events store TargetPosition; a click then goes through
 * SelectPieces to a Tap routine, which selects a piece and, when two are selected, starts a MoveTo
 * for each. The routines share canMove, _isTapping and _movesRunning. A tap that arrives while
 * these report motion is queued, and Tap and MoveTo both end by offering the queue its turn.
 */
#include "minigames/puzzle/PuzzleOrderManager.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Validator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "minigames/framework/Draws.h"
#include "minigames/framework/MinigameEndingController.h"
#include "minigames/puzzle/PuzzleOderAudio.h"
#include "minigames/puzzle/PuzzleOrderPiece.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// The values are distinct sprite ids, so ascending order means that each slot shows its own
// sprite: {0, 1, 2} is solved, {1, 0, 2} is not.
bool IsSolved(const std::vector<int>& order) {
    return std::ranges::is_sorted(order);
}

}

void PuzzleOrderManager::Describe(Fields& fields) {
    MinigameDirector::Describe(fields);
    fields("endGameUI", endGameUI);
    fields("horizontalMoviment", horizontalMoviment);
    fields("piecesParent", piecesParent);
}

void PuzzleOrderManager::Validate(Validator& validator) const {
    validator.Require(endGameUI && timelabBtn, "endGameUI and timelabBtn must be set");
    validator.Require(piecesParent && overrideConfig && piecesParent->ChildCount() == Count(overrideConfig->pieces),
                      "piecesParent needs one child for each piece of overrideConfig");
}

void PuzzleOrderManager::OnCreated() {
    MinigameDirector::OnCreated();
    ChooseConfig();
    ShowHubButtonInSandbox();
}

void PuzzleOrderManager::OnActivated() {
    InputService()->VirtualClickEvent.Add(this, &PuzzleOrderManager::SelectPieces);
    InputService()->PointEvent.Add(this, &PuzzleOrderManager::SetTargetPosition);
}

void PuzzleOrderManager::OnDeactivated() {
    InputService()->VirtualClickEvent.RemoveAll(this);
    InputService()->PointEvent.RemoveAll(this);
}

void PuzzleOrderManager::OnBegin() {
    constexpr float musicVolume = 0.5f;
    TakeControls(MinigameControls::Cursor);
    totalPieces = piecesParent->ChildCount();
    if (const Ref<AudioClip> music = PuzzleOderAudio::Instance()->music)
        PlayMusic(music->Name(), musicVolume);
    CreatePuzzleOrder();
}

void PuzzleOrderManager::CreatePuzzleOrder() {
    pieces = piecesParent->GetComponentsInChildren<PuzzleOrderPiece>();
    // A single piece has no unsolved order to draw, which is why the configuration demands at
    // least two.
    puzzleOrder = DrawUntil([this] { return ShuffledOrder(totalPieces); }, std::not_fn(IsSolved));
    puzzleAnswer = puzzleOrder;
    ConfigurePieces();
}

void PuzzleOrderManager::ConfigurePieces() {
    // The slot number is the piece's place in the child list, so the order of the children under
    // piecesParent decides which slot counts as first.
    for (int slot = 0; slot < Count(pieces); ++slot)
        pieces[slot]->Initialization(puzzleOrder.at(slot), slot);
    gameInitialized = true;
}

void PuzzleOrderManager::SelectPieces() {
    // Two taps make a swap: more than that ahead are taps of a player who no longer waits to see the pieces.
    constexpr std::size_t mostWaitingTaps = 2;
    if (puzzleCompleted)
        return;
    const Ref<Collider2D> hit = Physics::OverlapPoint(Camera::Main()->ScreenToWorldPoint(TargetPosition));
    const Piece piece = hit ? hit->GetComponent<PuzzleOrderPiece>() : nullptr;
    if (!piece)
        return;
    if (IsMoving()) {
        if (_waitingTaps.size() < mostWaitingTaps)
            _waitingTaps.push_back(piece);
        return;
    }
    StartRoutine(Tap(piece));
}

void PuzzleOrderManager::TakeWaitingTap() {
    // Starting a tap makes IsMoving true, which ends the loop; an entry whose reference has become
    // empty is dropped and the next one is tried.
    while (!_waitingTaps.empty() && !IsMoving() && !puzzleCompleted) {
        const Piece piece = _waitingTaps.front();
        _waitingTaps.pop_front();
        if (piece)
            StartRoutine(Tap(piece));
    }
    if (puzzleCompleted)
        _waitingTaps.clear();
}

Routine PuzzleOrderManager::Tap(Piece piece) {
    _isTapping = true;
    co_await piece->SelectPiece();
    // A piece is marked as selected only when its lift has ended, so the count has to come after
    // the wait.
    CheckTotalPiecesSelected();
    if (totalPiecesSelected == 2)
        SwapSelected();
    // Cleared only after SwapSelected has set canMove and _movesRunning, so that no waiting tap
    // can slip in between the selection and the swap.
    _isTapping = false;
    TakeWaitingTap();
}

void PuzzleOrderManager::CheckTotalPiecesSelected() {
    totalPiecesSelected =
        static_cast<int>(std::ranges::count_if(pieces, [](const Piece& piece) { return piece->isSelected; }));
}

void PuzzleOrderManager::SwapSelected() {
    canMove = false;
    firstPieceSelected = piecesSelected.at(0);
    secondPieceSelected = piecesSelected.at(1);
    // Both places are read before either piece moves; otherwise the second could be sent to a spot
    // that the first has already left.
    const Vec3 firstPlace = firstPieceSelected->Owner().Position();
    const Vec3 secondPlace = secondPieceSelected->Owner().Position();
    // Set before the routines start, because each takes one off when it ends.
    _movesRunning = 2;
    StartRoutine(MoveTo(firstPieceSelected, secondPlace));
    StartRoutine(MoveTo(secondPieceSelected, firstPlace));
    CheckAnswer(*firstPieceSelected, *secondPieceSelected);
    PuzzleOderAudio::Play(&PuzzleOderAudio::switchPiece);
}

Routine PuzzleOrderManager::MoveTo(Piece piece, Vec3 place) {
    constexpr float duration = 0.5f;
    // In a row the selected pieces are out of line, so only x is exchanged here and SetNewPosition
    // brings y back afterwards.
    const Tween move = horizontalMoviment ? Tweens::MoveX(piece->Owner(), place.x, duration)
                                          : Tweens::Move(piece->Owner(), place, duration);
    co_await move.WaitForCompletion();
    co_await piece->SetNewPosition();
    CheckTotalPiecesSelected();
    // The first of the two routines to end already sets canMove, so it is _movesRunning, then
    // still 1, that keeps taps waiting for the second.
    canMove = !puzzleCompleted;
    --_movesRunning;
    TakeWaitingTap();
}

void PuzzleOrderManager::CheckAnswer(PuzzleOrderPiece& first, PuzzleOrderPiece& second) {
    // The answer is swapped while currentIndex still holds the old slots. With {0, 2, 1} and
    // pieces in slots 1 and 2, it becomes {0, 1, 2}, which is solved; only then do the pieces
    // exchange their slot numbers.
    std::swap(puzzleAnswer.at(first.currentIndex), puzzleAnswer.at(second.currentIndex));
    first.lastIndex = first.currentIndex;
    second.lastIndex = second.currentIndex;
    std::swap(first.currentIndex, second.currentIndex);
    if (IsSolved(puzzleAnswer))
        StartRoutine(Victory());
}

Routine PuzzleOrderManager::Victory() {
    constexpr float timeToAdmire = 1.5f;
    PuzzleOderAudio::Play(&PuzzleOderAudio::victory);
    // Set before the wait, so that the swap still in motion cannot turn canMove on again and
    // waiting taps are discarded rather than played.
    puzzleCompleted = true;
    canMove = false;
    co_await Seconds(timeToAdmire);
    endGameUI->Endgame("great");
}

}
