/*
 * Plays the swapping puzzle with clicks and keys in a started game, then reads the outcome from
 * the live manager and its pieces. The fixture enters the minigame and waits until it runs, and a
 * derived fixture only names other assets for the same steps. Clicks go where a piece stands on
 * the screen at that moment, and game time has to pass after them before the slots, scales and
 * order are compared. The last test plays nothing: it hands made-up templates to the validator and
 * counts the errors.
 */
#include "engine/content/ContentLibrary.h"
#include "engine/content/Validator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "foundation/input/VirtualMouse.h"
#include "minigames/framework/MinigameDef.h"
#include "minigames/framework/MinigameEndingController.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/help/MinigameHelpAction.h"
#include "minigames/puzzle/PuzzleOderAudio.h"
#include "minigames/puzzle/PuzzleOrderManager.h"
#include "minigames/puzzle/PuzzleOrderPiece.h"
#include "support/StartedGame.h"
#include "support/players/Cursor.h"
#include "support/players/minigames/MinigamePlayer.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

class Puzzle : public testing::Test {
protected:
    /// The minigame and its configuration.
    virtual std::pair<std::string, std::string> Game() const {
        return {"Assets/Minigames/Puzzle", "Templates/Minigames/Puzzle/QuestConfig"};
    }

    // Game() is called here and not in a constructor, so an override in a derived fixture takes
    // effect. If the minigame does not start in time, the ASSERT ends the set-up and the test body
    // is skipped.
    void SetUp() override {
        MinigameManager::Instance()->Enter(Content::Load<MinigameDef>(Game().first),
                                           Content::Load<Template>(Game().second));
        ASSERT_TRUE(game.RunUntil(MinigamePlayer::IsMinigameRunning));
        game.Run(1);
        puzzle = PuzzleOrderManager::Instance();
    }

    // The click lands where the piece is now, which may be partway through a move. The wait is
    // game time, and a test shortens it to catch a piece in motion or lengthens it for a full
    // swap.
    void Tap(const Ref<PuzzleOrderPiece>& piece, float thenWait = 0.6f) {
        game.hands.Click(Camera::Main()->WorldToScreenPoint(piece->Owner().Position2D()));
        game.Run(thenWait);
    }

    void KeepOnly(int count) {
        // The child at index `count` goes again and again until no more than `count` are left.
        // This needs DestroyNow: the loop ends only because each call lowers ChildCount at once.
        while (puzzle->piecesParent->ChildCount() > count)
            DestroyNow(puzzle->piecesParent->Child(count));
        puzzle->totalPieces = count;
    }

    int HandsShown() const {
        return static_cast<int>(
            std::ranges::count_if(puzzle->pieces, [](const auto& piece) { return bool(piece->helpAction->hand); }));
    }

    // Declared before the manager's handle, so the game is built first and torn down last.
    StartedGame game{{.region = "Yard"}};
    Ref<PuzzleOrderManager> puzzle;
};

/// The lawn's own picture, in two rows.
class LawnPuzzle : public Puzzle {
protected:
    std::pair<std::string, std::string> Game() const override {
        return {"Assets/Minigames/PuzzleTiles", "Templates/Minigames/Puzzle/SandboxConfig"};
    }
};

TEST_F(Puzzle, TwoTapsSwapTwoPieces) {
    const auto [first, second] = std::pair(puzzle->pieces[0], puzzle->pieces[2]);
    const Vec3 firstSlot = first->Owner().Position();
    const Vec3 secondSlot = second->Owner().Position();
    // Nothing has been moved yet, so the dealt order with entries 0 and 2 exchanged is what the
    // answer must become.
    std::vector<int> expected = puzzle->puzzleOrder;
    std::swap(expected[0], expected[2]);

    // A tenth of a second is enough to see the piece rising. The 0.5 s that follow bring the wait
    // to the usual 0.6 s before the second tap.
    Tap(first, 0.1f);
    EXPECT_GT(first->Owner().Position().y, firstSlot.y);
    game.Run(0.5f);
    Tap(second, 1.5f);

    EXPECT_EQ(puzzle->puzzleAnswer, expected);
    EXPECT_EQ(first->Owner().Position(), secondSlot);
    EXPECT_EQ(second->Owner().Position(), firstSlot);
    EXPECT_EQ(std::pair(first->lastIndex, first->currentIndex), std::pair(0, 2));
    EXPECT_TRUE(puzzle->piecesSelected.empty());
}

// A quick player clicks on while the pieces still move: while a piece lifts, or while two trade places.
TEST_F(Puzzle, ClicksWhilePiecesMoveAreTakenInTurn) {
    for (const float gap : {0.2f, 0.6f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << gap << " s between the clicks");
        // Taken from the current answer in each round, because the swaps of the round before stay
        // in place.
        std::vector<int> expected = puzzle->puzzleAnswer;
        std::swap(expected[0], expected[1]);
        std::swap(expected[2], expected[3]);
        // Slots 0 and 1 make the first swap, slots 2 and 3 the second. The piece is looked up by
        // its slot at the time of the click, since earlier rounds have moved pieces away from
        // their first places.
        for (const int slot : {0, 1, 2, 3}) {
            const auto inSlot = [slot](const Ref<PuzzleOrderPiece>& piece) { return piece->currentIndex == slot; };
            Tap(*std::ranges::find_if(puzzle->pieces, inSlot), gap);
        }
        // Clicks that came during a move are still being worked off, so the result is read only
        // after a long pause.
        game.Run(3);
        EXPECT_EQ(puzzle->puzzleAnswer, expected);
        EXPECT_TRUE(puzzle->piecesSelected.empty());
        EXPECT_TRUE(puzzle->canMove);
    }
}

TEST_F(Puzzle, PiecesSwapSilentlyWhenTheSceneHasNoSounds) {
    PuzzleOderAudio& audio = *PuzzleOderAudio::Instance();
    // Both clips are taken away, as the first tap selects and the second swaps.
    audio.clickPiece = audio.switchPiece = nullptr;
    const int firstSlot = puzzle->pieces[0]->currentIndex;
    Tap(puzzle->pieces[0]);
    Tap(puzzle->pieces[1], 1);
    EXPECT_EQ(puzzle->pieces[1]->currentIndex, firstSlot);
}

TEST_F(Puzzle, InAFreeLayoutAPieceGrowsOverTheOthersUntilASecondTapPutsItBack) {
    puzzle->horizontalMoviment = false;
    const Ref<PuzzleOrderPiece> piece = puzzle->pieces[1];
    Tap(piece);
    // With an initial scale of 0.8, for example, the selected piece must measure 1.0.
    EXPECT_FLOAT_EQ(piece->Owner().LocalScale().x, piece->initialScale.x * 1.25f);
    EXPECT_EQ(piece->GetComponent<SpriteRenderer>()->sortingOrder, piece->initialSortOrder + 2);

    Tap(piece);
    EXPECT_EQ(piece->Owner().LocalScale(), piece->initialScale);
    EXPECT_EQ(piece->GetComponent<SpriteRenderer>()->sortingOrder, piece->initialSortOrder);
    EXPECT_TRUE(puzzle->piecesSelected.empty());
    // Tapping the same piece twice undoes the selection and is no swap, so the answer still equals
    // the dealt order.
    EXPECT_EQ(puzzle->puzzleAnswer, puzzle->puzzleOrder);
}

TEST_F(Puzzle, HandsReturnAfterAPauseButNotOnTheSelectedPiece) {
    EXPECT_EQ(HandsShown(), puzzle->totalPieces);
    // The two looks fall a second before and a second after the help pause ends: with a pause of
    // 10 s, at about 9 s and 11 s after the tap.
    Tap(puzzle->pieces[3], puzzle->config->timeHelpSystem - 1);
    EXPECT_EQ(HandsShown(), 0);
    game.Run(2);
    EXPECT_EQ(HandsShown(), puzzle->totalPieces - 1);
    EXPECT_FALSE(puzzle->pieces[3]->helpAction->hand);
}

TEST_F(Puzzle, NeverStartsSolvedAndEndsAWhileAfterTheLastSwap) {
    KeepOnly(2);
    // Two pieces have only two orders, and {0, 1} is the solved one. A plain shuffle would pass
    // twenty deals by luck about once in a million runs. The extra parentheses keep the comma in
    // the braces from splitting the macro's arguments.
    for (int deal = 0; deal < 20; ++deal) {
        puzzle->CreatePuzzleOrder();
        ASSERT_EQ(puzzle->puzzleOrder, (std::vector{1, 0}));
    }
    Tap(puzzle->pieces[0]);
    // The puzzle counts as solved and takes no more moves 1.8 s after the tap, but the ending must
    // start only within the next 0.4 s.
    Tap(puzzle->pieces[1], 1.8f);
    EXPECT_TRUE(puzzle->puzzleCompleted);
    EXPECT_FALSE(puzzle->canMove);
    EXPECT_FALSE(puzzle->endGameUI->gameEnding);
    game.Run(0.4f);
    EXPECT_TRUE(puzzle->endGameUI->gameEnding);
}

TEST_F(Puzzle, TheArrowsSteerACursorThatEachClickKeyPicksWithUntilTheMouseMoves) {
    Seat seat(game, game.hands, Device::Keyboard);
    seat.keysAlone = true;
    Cursor cursor(seat);
    const SceneObject& shownCursor = UIManager::Instance()->VirtualMouse()->cursorGraphic->Owner();
    // Each key taps its piece twice, to select it and to let it go. Without the second tap, the
    // next key's piece would be swapped with this one instead of staying selected.
    for (const auto& [key, piece] : {std::pair(Key::Enter, 0), {Key::Z, 2}, {Key::Space, 4}}) {
        SCOPED_TRACE(EnumName(key));
        cursor.MoveTo(Camera::Main()->WorldToScreenPoint(puzzle->pieces[piece]->Owner().Position2D()));
        EXPECT_TRUE(shownCursor.ActiveInHierarchy());
        game.hands.Tap(key);
        game.Run(0.6f);
        EXPECT_TRUE(puzzle->pieces[piece]->isSelected);
        game.hands.Tap(key);
        game.Run(0.6f);
        EXPECT_FALSE(puzzle->pieces[piece]->isSelected);
    }
    game.hands.MoveMouse({100, 100});
    EXPECT_FALSE(shownCursor.ActiveInHierarchy());
}

TEST_F(Puzzle, AClickKeyPressedWhileTheMousePointsPicksThePieceUnderTheMouseAndOnlyOnePointerShows) {
    const UI::VirtualMouse& software = *UIManager::Instance()->VirtualMouse();
    // The software cursor has stood elsewhere before, so that its last place is not the mouse's.
    Seat seat(game, game.hands, Device::Keyboard);
    seat.keysAlone = true;
    // The software cursor is left on piece 0 and the mouse is then put on piece 3, so the piece
    // that Enter picks tells which of the two places was used.
    Cursor(seat).MoveTo(Camera::Main()->WorldToScreenPoint(puzzle->pieces[0]->Owner().Position2D()));
    game.hands.MoveMouse(Camera::Main()->WorldToScreenPoint(puzzle->pieces[3]->Owner().Position2D()));
    EXPECT_TRUE(GetSystem<InputSystem>().CursorVisible());
    EXPECT_FALSE(software.cursorGraphic->Owner().ActiveInHierarchy());

    game.hands.Tap(Key::Enter);
    game.Run(0.6f);
    EXPECT_TRUE(puzzle->pieces[3]->isSelected);
    EXPECT_FALSE(puzzle->pieces[0]->isSelected);
    EXPECT_TRUE(software.cursorGraphic->Owner().ActiveInHierarchy());
    EXPECT_FALSE(GetSystem<InputSystem>().CursorVisible());
}

TEST_F(Puzzle, ASinglePieceDoesNotHangTheShuffle) {
    KeepOnly(1);
    puzzle->CreatePuzzleOrder();
    // One piece has the single order {0}, which is already solved, so a shuffle that repeats until
    // the order is unsolved would never end.
    EXPECT_EQ(puzzle->puzzleOrder, std::vector{0});
}

TEST_F(LawnPuzzle, ATappedTileGrowsAndTwoTilesTradeWholePlacesAcrossTheRows) {
    const auto [corner, middle] = std::pair(puzzle->pieces[0], puzzle->pieces[4]);
    const Vec3 cornerSlot = corner->Owner().Position();
    const Vec3 middleSlot = middle->Owner().Position();
    // Makes sure that the two tiles lie in different rows; otherwise the swap would not show that
    // the height is exchanged too.
    ASSERT_GT(cornerSlot.y, middleSlot.y);

    Tap(corner);
    EXPECT_FLOAT_EQ(corner->Owner().LocalScale().x, corner->initialScale.x * 1.25f);
    EXPECT_EQ(corner->Owner().Position(), cornerSlot) << "a tile is not lifted out of its row";
    Tap(middle, 1.5f);
    EXPECT_EQ(corner->Owner().Position(), middleSlot);
    EXPECT_EQ(middle->Owner().Position(), cornerSlot);
    EXPECT_EQ(corner->Owner().LocalScale(), corner->initialScale);
}

TEST(PuzzleContent, TheCheckRejectsAPictureThatDoesNotFitTheSlots) {
    const auto pictureOf = [](int pieces) {
        // The first sprite stands outside the loop so that each later one can bring its own comma.
        // A count of 3 gives theft-1, theft-2 and theft-3; the count must be at least 1.
        std::string sprites = R"("Art/Minigames/Puzzle/theft-1.svg")";
        for (int piece = 1; piece < pieces; ++piece)
            sprites += fmt::format(R"(, "Art/Minigames/Puzzle/theft-{}.svg")", piece + 1);
        return R"({"type": "Template", "components": {"PuzzleOrderConfig": {"pieces": [)" + sprites + "]}}}";
    };
    HeadlessGame game({.files = {{"Templates/Lone.json", pictureOf(1)},
                                 {"Templates/Short.json", pictureOf(5)},
                                 {"Templates/Whole.json", pictureOf(6)}}});
    Validator(GetSystem<ContentLibrary>()).Check({"Templates/Lone", "Templates/Short", "Templates/Whole"});
    // Only the picture with one piece is reported here. Those with one and five pieces each fail
    // against both layouts, which makes the four errors below, while six pieces fit both.
    EXPECT_EQ(game.TakeErrors("at least two pieces"), 1);
    // Each picture is checked against the row and the grid that the game lays out.
    EXPECT_EQ(game.TakeErrors("a piece for each slot"), 2 * 2);
}

}
}
