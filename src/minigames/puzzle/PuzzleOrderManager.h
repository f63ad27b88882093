#pragma once

#include "minigames/framework/MinigameDirector.h"
#include "minigames/puzzle/PuzzleOrderConfig.h"

#include <deque>

namespace Brindlecove {

class MinigameEndingController;
class PuzzleOrderPiece;

/// Runs the picture-order puzzle: it shuffles the pieces of a picture, and swaps each two that the player taps until
/// all stand in their own slots. There is no way to lose.
class PuzzleOrderManager : public MinigameDirector<PuzzleOrderManager, PuzzleOrderConfig> {
public:
    using Piece = Engine::Ref<PuzzleOrderPiece>;

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Shuffles into any order but the solved one, and lays the pieces out.
    void CreatePuzzleOrder();
    void ConfigurePieces();
    void SetTargetPosition(Engine::Vec2 position) { TargetPosition = position; }
    /// Taps the piece at `TargetPosition`. A tap while pieces move waits its turn, so that a quick player's taps all
    /// count, in the order given.
    void SelectPieces();
    void CheckTotalPiecesSelected();
    /// Records that the two change places, and starts the victory if that solves the puzzle.
    void CheckAnswer(PuzzleOrderPiece& first, PuzzleOrderPiece& second);
    Engine::Routine Victory();

    Engine::Ref<MinigameEndingController> endGameUI;
    /// The pieces are laid out.
    bool gameInitialized = false;
    /// The pieces stand in one row, rather than anywhere.
    bool horizontalMoviment = false;
    bool puzzleCompleted = false;
    /// False during a swap and after the solution.
    bool canMove = true;
    /// Its children are the pieces, and the places where they are authored are the slots.
    Engine::Ref<Engine::SceneObject> piecesParent;
    std::vector<Piece> pieces;
    /// For each slot, the sprite that it showed at the start.
    std::vector<int> puzzleOrder;
    /// For each slot, the sprite that it shows now.
    std::vector<int> puzzleAnswer;
    int totalPieces = 0;
    Piece firstPieceSelected;
    Piece secondPieceSelected;
    int totalPiecesSelected = 0;
    /// In the order of selection.
    std::vector<Piece> piecesSelected;
    /// The pointer, in screen pixels.
    Engine::Vec2 TargetPosition{0};

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnBegin() override;

private:
    bool IsMoving() const { return !canMove || _isTapping || _movesRunning > 0; }
    /// Takes the next tap that waits, once nothing moves.
    void TakeWaitingTap();
    Engine::Routine Tap(Piece piece);
    void SwapSelected();
    Engine::Routine MoveTo(Piece piece, Engine::Vec3 place);

    bool _isTapping = false;
    int _movesRunning = 0;
    /// The pieces tapped while others moved, in the order of the taps.
    std::deque<Piece> _waitingTaps;
};

}
