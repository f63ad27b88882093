/*
 * Solves the puzzle with one click per move, two clicks to an exchange. The puzzle's own
 * piecesSelected tells which of the two is due, so the player stores nothing between moves.
 */
#include "engine/render/Camera.h"
#include "minigames/puzzle/PuzzleOrderManager.h"
#include "minigames/puzzle/PuzzleOrderPiece.h"
#include "support/players/minigames/MinigamePlayer.h"

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// Picks a piece that is out of place, and then the piece that stands in its slot.
class PuzzlePlayer : public MinigamePlayer {
public:
    using MinigamePlayer::MinigamePlayer;

    void MakeMove() override {
        constexpr float liftingTime = 0.6f;
        const PuzzleOrderManager& puzzle = *PuzzleOrderManager::Instance();
        if (!puzzle.gameInitialized || !puzzle.canMove)
            return;
        // If piece 3 stands in slot 5, it can be picked first; the second pick is then whichever
        // piece has currentIndex 3.
        const auto next = FirstWhere(puzzle.pieces, [&](const Ref<PuzzleOrderPiece>& piece) {
            return puzzle.piecesSelected.empty() ? piece->currentIndex != piece->pieceId
                                                 : piece->currentIndex == puzzle.piecesSelected.front()->pieceId;
        });
        cursor.Click(Camera::Main()->WorldToScreenPoint(next->Owner().Position2D()));
        seat.game.Run(liftingTime);
    }
};

}

std::unique_ptr<MinigamePlayer> PlayPuzzle(const Seat& seat) {
    return std::make_unique<PuzzlePlayer>(seat);
}

}
