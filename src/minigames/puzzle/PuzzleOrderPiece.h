#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class SpriteRenderer;
}

namespace Brindlecove {

class MinigameHelpAction;

/// One piece of the picture. It keeps its sprite and travels from slot to slot. While selected it is lifted out of a
/// row, or enlarged in a free layout. Its routines end when its motion does.
class PuzzleOrderPiece : public Engine::Component {
public:
    /// The name of the hint on the piece that shows this sprite.
    static std::string HintName(int id);

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Shows sprite `id` of the configuration, standing in slot `index`.
    void Initialization(int id, int index);
    /// Selects the piece, unless two others are selected; a selected piece is put back.
    Engine::Routine SelectPiece();
    /// Settles into the slot that a swap has brought it to.
    Engine::Routine SetNewPosition();
    Engine::Routine ResetPiece();

    int pieceId = 0;
    bool isSelected = false;
    int currentIndex = 0;
    /// Its slot before the latest swap.
    int lastIndex = 0;
    float initialY = 0;
    /// How far down a selected piece moves in a row; a negative offset lifts it.
    float selectedYOffset = 0;
    Engine::Vec3 initialScale{1};
    int initialSortOrder = 0;
    Engine::Ref<MinigameHelpAction> helpAction;

private:
    Engine::Routine PickUp();

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
};

}
