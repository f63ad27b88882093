/*
 * Gives a piece its sprite and slot, and animates it in and out of selection. Initialization must
 * run first, since it stores the height, scale and sorting order that the later motions return to.
 * SelectPiece either picks the piece up or puts it back, and SetNewPosition puts it back after a
 * swap. PickUp and ResetPiece keep isSelected and the manager's piecesSelected list in step,
 * changing both only when the motion has ended.
 */
#include "minigames/puzzle/PuzzleOrderPiece.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/help/MinigameHelpAction.h"
#include "minigames/help/MinigameHelpManager.h"
#include "minigames/puzzle/PuzzleOderAudio.h"
#include "minigames/puzzle/PuzzleOrderManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

PuzzleOrderManager& Puzzle() {
    return *PuzzleOrderManager::Instance();
}

}

// Id 3 gives "piece_3". The help system builds the same names to find the actions, so both sides
// must go through this method.
std::string PuzzleOrderPiece::HintName(int id) {
    return "piece_" + std::to_string(id);
}

void PuzzleOrderPiece::Describe(Fields& fields) {
    fields("selectedYOffset", selectedYOffset);
}

void PuzzleOrderPiece::Validate(Validator& validator) const {
    // Initialization uses the renderer and the help action without checking them, and the manager
    // finds a tapped piece through its collider.
    validator.Require(GetComponent<SpriteRenderer>() && GetComponent<Collider2D>() &&
                          GetComponentInChildren<MinigameHelpAction>(),
                      "a piece needs a sprite renderer, a collider and a help action as its child");
}

void PuzzleOrderPiece::Initialization(int id, int index) {
    helpAction = GetComponentInChildren<MinigameHelpAction>();
    spriteRenderer = GetComponent<SpriteRenderer>();
    pieceId = id;
    currentIndex = lastIndex = index;
    // Stays valid after swaps in a row, because those change only x.
    initialY = Owner().Position().y;
    initialScale = Owner().LocalScale();
    spriteRenderer->sprite = Puzzle().config->pieces.at(id);
    initialSortOrder = spriteRenderer->sortingOrder;
    helpAction->SetActionName(HintName(id));
}

Routine PuzzleOrderPiece::SelectPiece() {
    if (isSelected) {
        co_await ResetPiece();
        // A piece that is put back stays in front until it has shrunk, while SetNewPosition
        // restores the order before the shrinking starts.
        spriteRenderer->sortingOrder = initialSortOrder;
    } else if (Puzzle().piecesSelected.size() < 2) {
        co_await PickUp();
    }
}

Routine PuzzleOrderPiece::PickUp() {
    constexpr float duration = 0.5f;
    constexpr float enlargement = 1.25f;
    constexpr int aboveTheOthers = 2;
    PuzzleOderAudio::Play(&PuzzleOderAudio::clickPiece);
    MinigameHelpManager::Instance()->ReleaseAllActionsInList();
    MinigameHelpManager::Instance()->ResetTimeInteraction();

    const bool inRow = Puzzle().horizontalMoviment;
    spriteRenderer->sortingOrder = initialSortOrder + (inRow ? 0 : aboveTheOthers);
    // The offset is subtracted: from height 1, an offset of -0.5 moves the piece up to 1.5. In a
    // free layout it grows by a quarter in x and y, and z is kept.
    const Tween motion = inRow ? Tweens::MoveY(Owner(), initialY - selectedYOffset, duration)
                               : Tweens::Scale(Owner(), initialScale * Vec3(enlargement, enlargement, 1), duration);
    co_await motion.WaitForCompletion();
    isSelected = true;
    Puzzle().piecesSelected.emplace_back(this);
}

Routine PuzzleOrderPiece::SetNewPosition() {
    spriteRenderer->sortingOrder = initialSortOrder;
    co_await ResetPiece();
}

Routine PuzzleOrderPiece::ResetPiece() {
    constexpr float lowering = 0.25f;
    constexpr float shrinking = 0.2f;
    // The targets are the stored absolute values, so repeated selections cannot make the piece
    // drift or grow.
    const Tween motion = Puzzle().horizontalMoviment ? Tweens::MoveY(Owner(), initialY, lowering)
                                                     : Tweens::Scale(Owner(), initialScale, shrinking);
    co_await motion.WaitForCompletion();
    isSelected = false;
    RemoveFirst(Puzzle().piecesSelected, this);
}

}
