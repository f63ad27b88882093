#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/movement/AStarGrid.h"
#include "characters/states/CharacterStateIds.h"
#include "characters/states/CharacterStateResolver.h"
#include "combat/FightGame.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/IWorldPosition.h"
#include "quests/QuestGraph.h"
#include "quests/dialogue/DialogueSystem.h"
#include "quests/nodes/objectives/CombatObjectives.h"
#include "support/ScreenPoints.h"
#include "support/players/Walker.h"
#include "ui/UIManager.h"
#include "ui/hud/LifeBar.h"
#include "ui/hud/OnScreenControlsSystem.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// A fight as the story brings a player to it: the quest, the objective that leads to it, the marker near which the
/// story leaves the player before it, and the skills that the player carries, the first of them on the skill button.
/// With the board on that button and a long way to go, the player rides it into the fight.
struct StoryFight {
    std::string name;
    std::string region;
    std::string quest;
    std::string arrival;
    std::string from = "default";
    std::vector<std::string> skills = {"skill_nanoblaster"};
    bool ridesIn = false;
};

/// What a beginner makes of the objective's advice, "Hold the action button. Let go and step away when they wind up":
/// the first half only, or all of it. Or of the fight's opening line, "Hold the action button to fire": they press the
/// button on the line, which closes it, and hold it from then on.
enum class Heeding { Holds, StepsAway, HoldsFromTheLine };

struct Beginner {
    StoryFight fight;
    Hand hand;
    Heeding heeding = Heeding::Holds;
    /// The keys walk, and a gamepad's A is the action button.
    bool byGamepad = false;
};

void PrintTo(const Beginner& beginner, std::ostream* out) {
    constexpr std::array hands = {"keys", "mouse", "touch"};
    constexpr std::array heedings = {"", ", stepping away", ", holding from the line"};
    *out << beginner.fight.name << " by " << (beginner.byGamepad ? "gamepad" : hands[static_cast<int>(beginner.hand)])
         << heedings[static_cast<int>(beginner.heeding)];
}

class FirstFights : public testing::TestWithParam<Beginner> {};
class LaterFights : public testing::TestWithParam<Beginner> {};
class FirstFightsHeldFromTheLine : public testing::TestWithParam<Beginner> {};

Ref<Engine::Node> ArrivalOf(const StoryFight& fight) {
    const auto& nodes = Content::Load<QuestGraph>("Assets/Quests/" + fight.quest)->Nodes();
    return *std::ranges::find(nodes, fight.arrival, [](const Ref<Engine::Node>& node) { return node->Name(); });
}

SaveSetup ArrivingAt(const StoryFight& fight) {
    const auto resume = [fight](SerializablePlayerData& data) {
        const auto& nodes = Content::Load<QuestGraph>("Assets/Quests/" + fight.quest)->Nodes();
        data.skillsUnlocked = data.skillsActive = fight.skills;
        data.selectedSkill = fight.skills.front();
        data.levelsUnlocked = {"Level 0", "Level 1", "Level 2"};
        data.questsAvailable = {fight.quest};
        data.currentQuest = fight.quest;
        data.currentQuestNodes = {static_cast<int>(std::ranges::find(nodes, ArrivalOf(fight)) - nodes.begin())};
    };
    return {fight.region, fight.from, resume};
}

constexpr float fightTimeLimit = 180;
/// How long a beginner takes to read a line, to see that the ring is gone and the crabs are there, and then to find the
/// action button.
constexpr float readingTime = 1;
constexpr float noticingTime = 0.5f;
constexpr float reactionTime = 1;

bool IsRiding() {
    return StartedGame::Player().stateResolver->HasState(CharacterStateIds::hoverboard);
}

/// The crab nearest the player that winds up a bite within its reach, if one does.
Ref<Character> WindingUpNearby() {
    constexpr float biteReach = 2.6f;
    const Vec2 player = StartedGame::Player().Owner().Position2D();
    Ref<Character> nearest;
    for (const Ref<Character>& crab : EntityManager::Instance()->enemies) {
        const float distance = crab ? Distance(player, crab->Owner().Position2D()) : biteReach;
        if (distance < biteReach && crab->stateResolver->HasState(CharacterStateIds::attack) &&
            (!nearest || distance < Distance(player, nearest->Owner().Position2D())))
            nearest = crab;
    }
    return nearest;
}

/// A step's length away, in the one of eight directions that is free all the way and ends furthest from every crab.
Vec2 StepAwayFromCrabs() {
    constexpr float stride = 2.5f;
    constexpr float probe = 0.5f;
    const Vec2 player = StartedGame::Player().Owner().Position2D();
    AStarGrid& grid = *SceneManager::Instance()->worldGrid;
    Vec2 best = player;
    float bestRoom = -1;
    for (int index = 0; index < 8; ++index) {
        const Vec2 direction = DirectionOf(45.f * static_cast<float>(index));
        bool isFree = true;
        for (float along = probe; along <= stride && isFree; along += probe) {
            const auto* cell = grid.NodeFromWorldPoint(player + along * direction);
            isFree = cell && !cell->isSolid;
        }
        const Vec2 end = player + stride * direction;
        float room = std::numeric_limits<float>::max();
        for (const Ref<Character>& crab : EntityManager::Instance()->enemies) {
            if (crab && !crab->destroyed)
                room = std::min(room, Distance(end, crab->Owner().Position2D()));
        }
        if (isFree && room > bestRoom) {
            best = end;
            bestRoom = room;
        }
    }
    return best;
}

bool IsFighting() {
    return std::ranges::any_of(QuestManager::Instance()->activeQuestNodes, [](const Ref<QuestEventNode>& node) {
        return static_cast<bool>(node.As<CombatObjective>());
    });
}

/// A beginner with one device: walks to the ring where the arrow points, and once the crabs come, stands still and
/// holds the action button, letting go only to read a line.
class Novice {
public:
    Novice(StartedGame& game, Hand hand, Gamepad* pad = nullptr) : game(game), hand(hand), pad(pad) {}

    /// Heads for the ground. Keys steer towards it; a pointer is held on the ring, a step beyond its middle, since the
    /// player stops a step short of a held pointer.
    void WalkTowards(Vec2 ground) {
        constexpr float stepBeyond = 1;
        heading = Normalized(ground - StartedGame::Player().Owner().Position2D());
        held = Camera::Main()->WorldToScreenPoint(ground + stepBeyond * heading);
        isWalking = true;
        KeepWalking();
    }

    /// Goes on as before, as a beginner does until they see what has changed: the keys stay down, and the hand on the
    /// pointer stays still while the view moves under it. Once stopped, they stay.
    void KeepWalking() {
        if (!isWalking)
            return;
        if (hand == Hand::Keys)
            keys.Steer(heading);
        else if (hand == Hand::Mouse)
            game.hands.PressMouse(held);
        else
            game.hands.PutFinger(held);
    }

    void StandStill() {
        if (!std::exchange(isWalking, false))
            return;
        if (hand == Hand::Keys)
            keys.Steer(Vec2(0));
        else if (hand == Hand::Mouse)
            game.hands.ReleaseMouse();
        else
            game.hands.LiftFinger();
    }

    /// Steps towards the ground, as the objective's advice says when a crab winds up. The keys can step while the
    /// action key stays down; a pointer or a finger lets go of the action button and presses the ground.
    void StepTowards(Vec2 ground) {
        if (hand == Hand::Keys) {
            if (!isHolding)
                HoldAction();
            keys.Steer(Normalized(ground - StartedGame::Player().Owner().Position2D()));
            isWalking = true;
            return;
        }
        LetGo();
        const Vec2 point = Camera::Main()->WorldToScreenPoint(ground);
        if (hand == Hand::Mouse)
            game.hands.PressMouse(point);
        else
            game.hands.PutFinger(point);
        isWalking = true;
    }

    void HoldAction() {
        StandStill();
        if (pad)
            game.hands.Press(pad->buttonSouth);
        else
            game.hands.PressButton(hand, Key::Z, ScreenPointOf("Controls/Action"));
        isHolding = true;
    }

    void LetGo() {
        StandStill();
        if (!std::exchange(isHolding, false))
            return;
        if (pad)
            game.hands.Release(pad->buttonSouth);
        else
            game.hands.ReleaseButton(hand, Key::Z);
    }

    /// Presses the skill button, as the objective asks of a player who rode into the fight.
    void HopOff() {
        LetGo();
        if (hand == Hand::Keys)
            game.hands.Tap(Key::X);
        else if (hand == Hand::Mouse)
            game.hands.Click(ScreenPointOf("Controls/Skill"));
        else
            game.hands.Touch(ScreenPointOf("Controls/Skill"));
    }

    void ReadOn(const SceneObject& confirmation) {
        if (hand == Hand::Keys)
            game.hands.Tap(Key::Enter);
        else if (hand == Hand::Mouse)
            game.hands.Click(ScreenPointOf(confirmation));
        else
            game.hands.Touch(ScreenPointOf(confirmation));
    }

    bool IsHolding() const { return isHolding; }

private:
    StartedGame& game;
    Hand hand;
    Gamepad* pad;
    Walker keys{game, game.hands, WalkBy::Keys};
    Vec2 heading{0};
    Vec2 held{0};
    bool isWalking = false;
    bool isHolding = false;
};

/// What became of the beginner in one fight.
struct Outcome {
    bool hasBegun = false;
    bool rodeIn = false;
    bool isOver = false;
    int falls = 0;
    /// The lowest share of health, and the emptiest that the health bar read while the player lived.
    float lowest = 1;
    float emptiestBar = 1;
};

/// Walks, or rides, into the ring where the arrow points, then stands still, hops off the board if on it, and holds
/// the action button until every wave of the fight is beaten, letting go only to read a line, and, if the beginner
/// heeds the whole advice, to step away from a crab that winds up a bite beside them.
Outcome Play(const Beginner& beginner, std::uint64_t seed) {
    const auto& [fight, hand, heeding, byGamepad] = beginner;
    StartedGame game(ArrivingAt(fight),
                     {.platform = hand == Hand::Touch ? Platform::Android : Platform::Desktop, .seed = seed});
    const Vec2 ground =
        SceneManager::Instance()->GetMarkerPositionByLabel(ArrivalOf(fight).As<IWorldPosition>()->GetPositionMarker());
    constexpr float inSight = 5;
    Outcome outcome;
    if (!QuestPlayer(game, hand == Hand::Touch ? Device::Touch : Device::Keyboard)
             .PlayUntil([&] { return Distance(StartedGame::Player().Owner().Position2D(), ground) < inSight; }, 120))
        return outcome;

    const DialogueSystem& dialogue = *UIManager::Instance()->dialogueSystem;
    const Image& bar = *UIManager::Instance()->onScreenControlsSystem->lifeBar->fillBar;
    Novice novice(game, hand, byGamepad ? &game.hands.PlugInGamepad() : nullptr);
    bool wasDown = false;
    // Runs the game for a while, and notes the health and the bar in every frame of it.
    const auto wait = [&](float seconds) {
        const float until = Time::Now() + seconds;
        do {
            game.Step();
            const Character& player = StartedGame::Player();
            const EntityStats& stats = *player.Stats();
            const float share = static_cast<float>(stats.Health()) / static_cast<float>(stats.MaxHealth());
            outcome.lowest = std::min(outcome.lowest, share);
            if (!player.destroyed)
                outcome.emptiestBar = std::min(outcome.emptiestBar, bar.FillAmount());
            outcome.falls += !std::exchange(wasDown, player.destroyed) && player.destroyed;
        } while (Time::Now() < until);
    };
    const float start = Time::Now();
    float noticedAt = 0;
    float holdAt = 0;
    // A step away takes a moment, and a beginner looks again only once it is done.
    constexpr float stepSeconds = 0.6f;
    float stepUntil = 0;
    Vec2 stepTo(0);
    while (Time::Now() - start < fightTimeLimit && (!outcome.hasBegun || IsFighting())) {
        if (!outcome.hasBegun && IsFighting()) {
            outcome.hasBegun = true;
            outcome.rodeIn = IsRiding();
            noticedAt = Time::Now() + noticingTime;
            holdAt = noticedAt + reactionTime;
        }
        if (dialogue.confirmationButton->Owner().ActiveInHierarchy()) {
            novice.LetGo();
            wait(readingTime);
            // The key or the gamepad's button that closes the line is the action button, held on from then.
            if (heeding == Heeding::HoldsFromTheLine && outcome.hasBegun)
                novice.HoldAction();
            else
                novice.ReadOn(dialogue.confirmationButton->Owner());
            holdAt = Time::Now() + reactionTime;
            continue;
        }
        const bool mayAct = !CharacterInputManager::Instance()->IsInputLocked();
        if (!outcome.hasBegun && mayAct)
            novice.WalkTowards(ground);
        else if (Time::Now() < noticedAt && mayAct)
            novice.KeepWalking();
        else if (Time::Now() >= noticedAt && Time::Now() < holdAt)
            novice.StandStill();
        else if (Time::Now() >= holdAt && IsRiding() && mayAct) {
            novice.HopOff();
            holdAt = Time::Now() + reactionTime;
        } else if (Time::Now() >= holdAt && heeding == Heeding::StepsAway && mayAct) {
            if (Time::Now() >= stepUntil && WindingUpNearby()) {
                stepTo = StepAwayFromCrabs();
                stepUntil = Time::Now() + stepSeconds;
            }
            if (Time::Now() < stepUntil)
                novice.StepTowards(stepTo);
            else if (!novice.IsHolding())
                novice.HoldAction();
            else
                novice.StandStill();
        } else if (Time::Now() >= holdAt && !novice.IsHolding() && mayAct)
            novice.HoldAction();
        wait(0);
    }
    novice.LetGo();
    outcome.isOver = outcome.hasBegun && !IsFighting();
    return outcome;
}

constexpr int tries = 6;

/// Plays a few tries, each of which the beginner wins without a fall, with a health bar that never reads empty while
/// they live, and hands back the lowest share of health over all of them.
float LowestOverTries(const Beginner& beginner) {
    float lowest = 1;
    for (std::uint64_t seed = 1; seed <= tries; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const Outcome outcome = Play(beginner, seed);
        EXPECT_TRUE(outcome.hasBegun);
        EXPECT_EQ(outcome.rodeIn, beginner.fight.ridesIn) << "whether the player came into the fight on the board";
        EXPECT_TRUE(outcome.isOver) << "the fight is still on after " << fightTimeLimit << " s";
        EXPECT_EQ(outcome.falls, 0) << "times the player fell";
        EXPECT_GT(outcome.emptiestBar, 0.f) << "the emptiest that the health bar read while the player lived";
        lowest = std::min(lowest, outcome.lowest);
    }
    return lowest;
}

// The first fight of a region is gentle: every try of a few is won by holding the action button, standing or stepping
// away from each bite, with more than half of the player's health left at the worst moment.
TEST_P(FirstFights, ABeginnerWhoHoldsTheActionButtonWinsWithMoreThanHalfTheirHealth) {
    EXPECT_GT(LowestOverTries(GetParam()), 0.5f) << "the lowest share of health in any try";
}

// A beginner does as the fight's opening line says and holds the action button from the moment it shows: the press
// closes the line, and the button held on fires once the fight is free, by whatever holds it.
TEST_P(FirstFightsHeldFromTheLine, ABeginnerWhoHoldsTheActionButtonWinsWithMoreThanHalfTheirHealth) {
    EXPECT_GT(LowestOverTries(GetParam()), 0.5f) << "the lowest share of health in any try";
}

// The later fights of the first quests may be a little harder, but a beginner who holds the action button wins each of
// them, standing still or stepping away from each bite, with at least a quarter of their health left at the worst
// moment.
TEST_P(LaterFights, ABeginnerWhoHoldsTheActionButtonWinsWithAQuarterOfTheirHealthLeft) {
    EXPECT_GE(LowestOverTries(GetParam()), 0.25f) << "the lowest share of health in any try";
}

// A child who holds the mouse by the ring as soon as it shows keeps it still once the crabs come, while the view moves
// to frame the fight. The player stays by the ring, rather than walking on to the edge of the fight.
TEST(FirstFight, AMouseHeldByTheRingAsTheFightBeginsLeavesThePlayerByIt) {
    const StoryFight green{"Market", "Market", "OilForTheLamp", "to-the-green", "bottle-stall"};
    StartedGame game(ArrivingAt(green));
    const Vec2 ground =
        SceneManager::Instance()->GetMarkerPositionByLabel(ArrivalOf(green).As<IWorldPosition>()->GetPositionMarker());
    // Well inside the picture, where a child sees the ring and not at its edge.
    const auto shows = [&] {
        const Vec2 point = Camera::Main()->WorldToScreenPoint(ground);
        const Vec2 margin = Vec2(static_cast<float>(Screen::Height()) * 0.15f);
        const Vec2 size(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        return point.x > margin.x && point.y > margin.y && point.x < size.x - margin.x && point.y < size.y - margin.y;
    };
    ASSERT_TRUE(QuestPlayer(game, Device::Keyboard).PlayUntil(shows));
    // Held on the ring itself, the walk stops in it; a hold just past it walks on through the ring into the fight.
    constexpr float pastTheRing = 2;
    const Vec2 way = Normalized(ground - StartedGame::Player().Owner().Position2D());
    const Vec2 held = Camera::Main()->WorldToScreenPoint(ground + way * pastTheRing);
    ASSERT_TRUE(game.RunUntil(
        [&] {
            game.hands.PressMouse(held);
            return IsFighting();
        },
        10));
    game.Run(2);
    game.hands.ReleaseMouse();
    constexpr float byTheRing = 2.5f;
    EXPECT_LT(Distance(StartedGame::Player().Owner().Position2D(), ground), byTheRing);
}

const std::vector<std::string> harbourSkills = {"skill_gravitygun", "skill_nanoblaster", "skill_coinmagnet"};
const std::vector<std::string> duneSkills = {"skill_hoverboard", "skill_nanoblaster", "skill_gravitygun",
                                             "skill_coinmagnet"};

/// Each fight played by each hand, by beginners who heed the advice so far.
std::vector<Beginner> Beginners(const std::vector<StoryFight>& fights, const std::vector<Heeding>& heedings) {
    std::vector<Beginner> beginners;
    for (const StoryFight& fight : fights) {
        for (const Heeding heeding : heedings) {
            for (const Hand hand : {Hand::Keys, Hand::Mouse, Hand::Touch})
                beginners.push_back({fight, hand, heeding});
        }
    }
    return beginners;
}

std::string NameOf(const testing::TestParamInfo<Beginner>& info) {
    constexpr std::array names = {"ByKeys", "ByMouse", "ByTouch"};
    return info.param.fight.name + (info.param.byGamepad ? "ByGamepad" : names[static_cast<int>(info.param.hand)]) +
           (info.param.heeding == Heeding::StepsAway ? "SteppingAway" : "");
}

/// Every region's first fight, played by beginners who stand and by those who step away from a bite, by the keys while
/// firing and by a pointer or a finger that lets go of the action button to press the ground. The dunes' comes after
/// the board's race, far from where the race leaves the player. The arrow leads into the market's from wherever the
/// player is: from Tansy's stall after her word, from the stalls above, or from the gate where a resumed game begins.
INSTANTIATE_TEST_SUITE_P(
    ShippedRegions, FirstFights,
    testing::ValuesIn(Beginners(
        {
            {"Quay", "Quay", "CrabsOnTheQuay", "to-the-mosaic", "pier-head"},
            {"Market", "Market", "OilForTheLamp", "to-the-green", "bottle-stall", harbourSkills},
            {"MarketFromTheStalls", "Market", "OilForTheLamp", "to-the-green", "fish-stall", harbourSkills},
            {"MarketFromTheGate", "Market", "OilForTheLamp", "to-the-green", "market-gate", harbourSkills},
            {"Dunes", "Dunes", "OilForTheLamp", "follow-the-tracks", "flag", duneSkills, true},
            {"Grotto", "Grotto", "IntoTheDark", "up-the-tunnel"},
            {"Wreck", "Wreck", "TheDredger", "to-the-wreck", "wreck-gate"},
        },
        {Heeding::Holds, Heeding::StepsAway})),
    NameOf);

/// The other fights of the first three quests: the beach, the quay's last stand and the ambush past the bridge, played
/// also by beginners who step away from a bite, as the advice says, by the keys while firing and by a pointer or a
/// finger that lets go of the action button to press the ground.
INSTANTIATE_TEST_SUITE_P(FirstQuests, LaterFights,
                         testing::ValuesIn(Beginners(
                             {
                                 {"Beach", "Quay", "CrabsOnTheQuay", "to-the-beach", "game-1"},
                                 {"Quay", "Quay", "CrabsOnTheQuay", "back-to-the-mosaic", "store-yard", harbourSkills},
                                 {"Ambush", "Market", "OilForTheLamp", "over-the-bridge", "remedy-table",
                                  harbourSkills},
                             },
                             {Heeding::Holds, Heeding::StepsAway})),
                         NameOf);

/// The first fight that opens with a line, by a beginner who holds the action button from that line on: by the keys and
/// by a gamepad. The on-screen controls are hidden while a line shows, so a finger or the mouse cannot hold the button
/// then, and a mouse has one pointer, which closes the line.
INSTANTIATE_TEST_SUITE_P(ShippedRegions, FirstFightsHeldFromTheLine, testing::ValuesIn([] {
                             const StoryFight quay{"Quay", "Quay", "CrabsOnTheQuay", "to-the-mosaic", "pier-head"};
                             return std::vector<Beginner>{{quay, Hand::Keys, Heeding::HoldsFromTheLine},
                                                          {quay, Hand::Keys, Heeding::HoldsFromTheLine, true}};
                         }()),
                         NameOf);

}
}
