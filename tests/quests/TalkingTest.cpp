#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/camera/CameraController2D.h"
#include "characters/entities/Character.h"
#include "characters/states/CharacterStateIds.h"
#include "characters/states/CharacterStateResolver.h"
#include "combat/damage/Projectile.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/QuestGame.h"
#include "quests/QuestGraph.h"
#include "quests/dialogue/DialogueSystem.h"
#include "quests/nodes/objectives/QuestPlace.h"
#include "support/ScreenPoints.h"
#include "ui/UIManager.h"
#include "ui/hud/TouchTracker.h"

#include <chrono>
#include <numbers>
#include <optional>
#include <tuple>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// The ring drawn round a place: an ellipse of these half-axes, breathing out to a little larger.
constexpr Vec2 ringHalfAxes{0.88f, 0.44f};
constexpr float ringBreath = 1.12f;

const SaveSetup armedOnTheQuay{.region = "Quay", .edit = [](SerializablePlayerData& data) {
                                   data.skillsUnlocked = data.skillsActive = {"skill_nanoblaster"};
                               }};

/// An objective to talk to Bram, who answers at once.
std::string TalkToBram() {
    return R"({"name": "first", "type": "InteractWith", "regionDef": "Assets/Regions/Quay",
               "targetCharacter": "Resources/CharacterDefs/Bram", "radius": 1.3, "exit": "answer"},
              {"name": "answer", "type": "DialogueEventNode", "speaker": "Resources/CharacterDefs/Bram",
               "text": "Ahoy!"})";
}

Vec2 BramsFeet() {
    return EntityManager::Instance()
        ->GetCharacterByDef(Content::Load<CharacterDef>("Resources/CharacterDefs/Bram"))
        ->Owner()
        .Position2D();
}

bool IsInsideTheRing(Vec2 point, Vec2 middle, float part = 1) {
    const Vec2 scaled = (point - middle) / (part * ringHalfAxes * ringBreath);
    return glm::dot(scaled, scaled) <= 1;
}

// Wherever in the ring the player stands, however they came there, the action button talks and never fires: also when
// the ring appeared round a player who already stood in it.
TEST(Talking, TheActionButtonTalksAnywhereInTheRingAndNeverFires) {
    constexpr int ringPoints = 8;
    int tried = 0;
    for (const bool alreadyThere : {true, false}) {
        for (const float part : {0.5f, 1.f}) {
            for (int point = 0; point < ringPoints; ++point) {
                QuestGame game(TalkToBram(), armedOnTheQuay);
                game.Run(0.5f);
                const Vec2 middle = BramsFeet();
                const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(point) / ringPoints;
                const Vec2 onTheRing =
                    middle + part * ringBreath * ringHalfAxes * Vec2(std::cos(angle), std::sin(angle));
                SceneObject& player = game.Player().Owner();
                if (alreadyThere) {
                    player.SetPosition(Vec3(onTheRing, 0));
                    game.Run(0.5f);
                    game.Begin();
                } else {
                    // Comes from well outside, walking straight at the spot with a stick.
                    game.Begin();
                    const Vec2 heading = Normalized(onTheRing - middle);
                    player.SetPosition(Vec3(onTheRing + 3.f * heading, 0));
                    game.Run(0.5f);
                    Gamepad& pad = game.hands.PlugInGamepad();
                    game.hands.Tilt(pad.leftStick, -heading);
                    // Stops as soon as the feet are in the ring, and comes to rest a little further in.
                    std::ignore = game.RunUntil([&] { return IsInsideTheRing(player.Position2D(), middle, part); }, 3);
                    game.hands.Tilt(pad.leftStick, Vec2(0));
                }
                game.Run(0.3f);
                const Vec2 standing = player.Position2D();
                // Bram, the stall or a wall may keep the player out of that part of the ring.
                if (!IsInsideTheRing(standing, middle))
                    continue;
                SCOPED_TRACE(fmt::format("{} at ({:.2f}, {:.2f})", alreadyThere ? "standing" : "walked in", standing.x,
                                         standing.y));
                ++tried;
                game.hands.Tap(Key::Z);
                game.Run(0.3f);
                EXPECT_TRUE(UIManager::Instance()->dialogueSystem->isOpen);
                EXPECT_FALSE(game.Player().stateResolver->HasState(CharacterStateIds::attackLoop));
                EXPECT_TRUE(FindComponents<Projectile>().empty());
            }
        }
    }
    EXPECT_GE(tried, 2 * ringPoints) << "too few spots of the ring were tried";
}

// A player whose picture plainly overlaps the person's, in front of them with the feet outside the ring, is at the
// person and talks; one a step away, whose picture at most meets theirs at an edge, is not. Behind Bram stands his
// stall.
TEST(Talking, APlayerWhoStandsAgainstThePersonTalksAndOneAStepAwayDoesNot) {
    struct Place {
        Vec2 fromFeet;
        bool talks;
    };
    const std::vector<Place> places = {
        {{0, -1}, true},        {{0, -1.6f}, true},     {{0, -1.8f}, true}, {{0.7f, -1.7f}, true},
        {{-0.7f, -1.7f}, true}, {{1.5f, 0}, true},      {{-1.5f, 0}, true}, {{0, -2}, false},
        {{0, -2.4f}, false},    {{1.2f, -1.7f}, false}, {{1.8f, 0}, false}, {{-2.2f, 0}, false},
    };
    for (const Place& place : places) {
        QuestGame game(TalkToBram(), armedOnTheQuay);
        game.Run(0.5f);
        SceneObject& player = game.Player().Owner();
        player.SetPosition(Vec3(BramsFeet() + place.fromFeet, 0));
        game.Run(0.5f);
        game.Begin();
        game.Run(0.3f);
        const Vec2 standing = player.Position2D() - BramsFeet();
        ASSERT_LT(Distance(standing, place.fromFeet), 0.05f) << "the world moved the player away from the spot";
        game.hands.Tap(Key::Z);
        game.Run(0.3f);
        SCOPED_TRACE(fmt::format("({:.1f}, {:.1f}) from Bram's feet", place.fromFeet.x, place.fromFeet.y));
        EXPECT_EQ(UIManager::Instance()->dialogueSystem->isOpen, place.talks);
        EXPECT_FALSE(place.talks && !FindComponents<Projectile>().empty());
    }

    // Stepping back from him, out of touch, takes the player out again.
    QuestGame game(TalkToBram(), armedOnTheQuay);
    game.Run(0.5f);
    game.Player().Owner().SetPosition(Vec3(BramsFeet() + Vec2(0, -1.8f), 0));
    game.Run(0.5f);
    game.Begin();
    game.Run(0.3f);
    ASSERT_TRUE(CharacterInputManager::Instance()->currentObjectiveTrigger);
    game.hands.Hold(Key::S, 0.4f);
    game.Run(0.3f);
    ASSERT_LT(game.Player().Owner().Position2D().y - BramsFeet().y, -2);
    EXPECT_FALSE(CharacterInputManager::Instance()->currentObjectiveTrigger);
    game.hands.Tap(Key::Z);
    game.Run(0.3f);
    EXPECT_FALSE(UIManager::Instance()->dialogueSystem->isOpen);
}

// Every ring that a quest draws lies wholly within its objective's reach: a player whose feet stand on it is inside.
TEST(Rings, EveryRingLiesWithinTheReachOfItsObjective) {
    StartedGame game;
    const auto& body = *game.Player().GetComponent<CircleCollider2D>();
    constexpr int ringPoints = 32;
    for (const auto& file : std::filesystem::directory_iterator(DefaultContentFolder() / "Assets/Quests")) {
        const std::string quest = "Assets/Quests/" + file.path().stem().string();
        for (const Ref<Engine::Node>& node : Content::Load<QuestGraph>(quest)->Nodes()) {
            const auto* place = dynamic_cast<const QuestPlace*>(node.Get());
            if (!place || !place->regionDef)
                continue;
            for (int point = 0; point < ringPoints; ++point) {
                const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(point) / ringPoints;
                const Vec2 feet = ringBreath * ringHalfAxes * Vec2(std::cos(angle), std::sin(angle));
                if (Distance(feet + body.Offset(), Vec2(0)) >= place->radius + body.Radius()) {
                    ADD_FAILURE() << quest << " " << node->Name() << ": a player standing on the ring at "
                                  << fmt::format("({:.2f}, {:.2f})", feet.x, feet.y) << " is out of reach";
                    break;
                }
            }
        }
    }
}

}
}

namespace Brindlecove::Testing {
namespace {

// A pointer held still on the ring, or on the person who stands in it, walks the player into the ring and stops them
// there, though the camera leads the walk and so slides the world under the pointer.
// A pointer dragged over the world looks for a ring under it at every move; that costs the same however much else the
// world holds.
TEST(Talking, LookingForARingUnderADraggedPointerCostsNoMoreInACrowdedWorld) {
    QuestGame game(TalkToBram(), armedOnTheQuay);
    game.Run(0.5f);
    game.Begin();
    game.Run(0.5f);
    auto& tracker = *FindComponent<UI::OnScreenControls::TouchTracker>();
    ASSERT_TRUE(tracker.Enabled());
    const Vec2 away = Camera::Main()->WorldToScreenPoint(game.Player().Owner().Position2D() + Vec2(0, -3));
    const auto microsecondsPerDrag = [&] {
        constexpr int drags = 200;
        tracker.OnPointerDown({.position = away});
        const auto start = std::chrono::steady_clock::now();
        for (int drag = 0; drag < drags; ++drag)
            tracker.OnDrag({.position = away + Vec2(drag % 2 == 0 ? 60 : -60, 0)});
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        tracker.OnPointerUp({});
        return spent.count() / drags;
    };
    const double plain = microsecondsPerDrag();
    for (int clutter = 0; clutter < 20000; ++clutter)
        CreateObject("Clutter");
    const double crowded = microsecondsPerDrag();
    EXPECT_LT(crowded, 2 * plain + 20) << fmt::format("{:.1f} us a drag, against {:.1f} us", crowded, plain);
}

TEST(Talking, APointerHeldOnTheRingOrThePersonBringsThePlayerInAndStops) {
    const SaveSetup onTheBoard{.region = "Quay", .edit = [](SerializablePlayerData& data) {
                                   data.skillsUnlocked = data.skillsActive = {"skill_hoverboard"};
                               }};
    for (const bool riding : {false, true}) {
        for (const bool touch : {false, true}) {
            for (const float above : {0.f, 1.2f}) {
                SCOPED_TRACE(fmt::format("{} held {} above the feet{}", touch ? "a finger" : "the mouse", above,
                                         riding ? ", on the board" : ""));
                QuestGame game(TalkToBram(), riding ? onTheBoard : armedOnTheQuay);
                game.Run(0.5f);
                const Vec2 middle = BramsFeet();
                SceneObject& player = game.Player().Owner();
                player.SetPosition(Vec3(middle + Vec2(5, 0), 0));
                game.Run(0.5f);
                if (riding) {
                    CharacterInputManager::Instance()->UseSelectedSkill();
                    game.Run(0.2f);
                    ASSERT_TRUE(game.Player().stateResolver->HasState(CharacterStateIds::hoverboard));
                }
                game.Begin();
                game.Run(1);
                const Vec2 held = Camera::Main()->WorldToScreenPoint(middle + Vec2(0, above));
                if (touch)
                    game.hands.PutFinger(held);
                else
                    game.hands.PressMouse(held);
                game.Run(4);
                EXPECT_TRUE(CharacterInputManager::Instance()->currentObjectiveTrigger)
                    << "the player is not in the ring";
                const Vec2 standing = player.Position2D();
                EXPECT_LT(Distance(standing, middle), 1.3f)
                    << fmt::format("the player stopped at ({:.2f}, {:.2f})", standing.x, standing.y);
                const Vec2 before = standing;
                game.Run(1);
                EXPECT_LT(Distance(player.Position2D(), before), 0.1f) << "the player did not stop";
                if (touch)
                    game.hands.LiftFinger();
                else
                    game.hands.ReleaseMouse();
            }
        }
    }
}

// At Bram's picture stand a child holds the mouse on the ring, or on the stand's board, which stands wider than a
// person: from below the quay, with the ring near the top of the screen, and from the beach, the player walks into
// the ring and stops there rather than on past the stand.
TEST(Talking, APointerHeldOnThePictureStandBringsThePlayerIntoItsRingAndStops) {
    struct Hold {
        std::string name;
        Vec2 from;
        Vec2 at;
    };
    const std::vector<Hold> holds = {
        {"the ring, from below", {0, -3.5f}, {0, 0}},
        {"the board's right, from below", {0, -3.5f}, {0.85f, 1.9f}},
        {"the board's left, from the beach", {-4, -1}, {-0.85f, 1.7f}},
        {"the board's right, from the beach", {-4, -1}, {0.85f, 1.9f}},
        {"the board's top, from the right", {4, -0.5f}, {0.3f, 2.2f}},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.name);
        QuestGame game(R"({"name": "first", "type": "InteractWith", "regionDef": "Assets/Regions/Quay",
                           "positionMarker": "game-1", "radius": 1, "exit": "answer"},
                          {"name": "answer", "type": "DialogueEventNode", "speaker": "Resources/CharacterDefs/Bram",
                           "text": "Ahoy!"})",
                       armedOnTheQuay);
        game.Run(0.5f);
        const Vec2 middle = SceneManager::Instance()->GetMarkerPositionByLabel("game-1");
        SceneObject& player = game.Player().Owner();
        player.SetPosition(Vec3(middle + hold.from, 0));
        game.Run(0.5f);
        game.Begin();
        game.Run(1);
        game.hands.PressMouse(Camera::Main()->WorldToScreenPoint(middle + hold.at));
        game.Run(4);
        const Vec2 standing = player.Position2D();
        EXPECT_TRUE(CharacterInputManager::Instance()->currentObjectiveTrigger) << fmt::format(
            "the player is not in the ring, but at ({:.2f}, {:.2f})", standing.x - middle.x, standing.y - middle.y);
        game.Run(1);
        EXPECT_LT(Distance(player.Position2D(), standing), 0.1f) << "the player did not stop";
        game.hands.ReleaseMouse();
    }
}

/// Whether the player's body could walk straight there, with nothing solid in the way.
bool IsOpenWayTo(Vec2 from, Vec2 to, float ring) {
    constexpr float body = 0.45f;
    constexpr int samples = 12;
    for (int sample = 0; sample <= samples; ++sample) {
        const Vec2 point = Lerp(from, to, static_cast<float>(sample) / samples);
        if (Distance(point, to) <= ring)
            return true;
        for (const Ref<Collider2D>& hit : Physics::OverlapCircle(point, body)) {
            if (!hit->IsTrigger() && hit->GetComponentInParent<Character>().Get() != &StartedGame::Player())
                return false;
        }
    }
    return true;
}

// Every ring that the arrow leads to in the first three quests: a mouse held on it, from a few steps off where the way
// there is open, walks the player into it and stops them there.
TEST(Talking, AMouseHeldOnAnyRingOfTheFirstQuestsBringsThePlayerInAndStops) {
    constexpr float away = 3.5f;
    constexpr float personMiddle = 1;
    int tried = 0;
    for (const char* quest : {"FirstLight", "CrabsOnTheQuay", "OilForTheLamp"}) {
        std::vector<std::string> rings;
        {
            const StartedGame loaded;
            for (const Ref<Engine::Node>& node :
                 Content::Load<QuestGraph>(fmt::format("Assets/Quests/{}", quest))->Nodes()) {
                const auto* place = dynamic_cast<const QuestPlace*>(node.Get());
                if (!place || !place->regionDef || place->radius <= 0)
                    continue;
                std::string fields =
                    fmt::format(R"("regionDef": "{}", "radius": {})", place->regionDef->Path(), place->radius);
                if (!place->positionMarker.empty())
                    fields += fmt::format(R"(, "positionMarker": "{}")", place->positionMarker);
                if (place->targetCharacter)
                    fields += fmt::format(R"(, "targetCharacter": "{}")", place->targetCharacter->Path());
                rings.push_back(node->Name() + "|" + place->regionDef->Name() + "|" + fields);
            }
        }
        for (const std::string& ring : rings) {
            const auto [name, region, fields] = [&ring] {
                const std::size_t first = ring.find('|');
                const std::size_t second = ring.find('|', first + 1);
                return std::tuple(ring.substr(0, first), ring.substr(first + 1, second - first - 1),
                                  ring.substr(second + 1));
            }();
            SCOPED_TRACE(fmt::format("{} {}", quest, name));
            QuestGame game(R"({"name": "first", "type": "InteractWith", )" + fields + "}", SaveSetup{.region = region});
            game.Run(0.5f);
            game.Begin();
            game.Run(0.5f);
            const auto& triggers = ObjectiveTrigger::InWorld();
            const auto ours = std::ranges::find_if(triggers, [&game](const Ref<ObjectiveTrigger>& each) {
                return each->questNode.Get() == &game.NodeNamed("first");
            });
            // A person who comes only with their quest stands nowhere yet.
            if (ours == triggers.end())
                continue;
            const ObjectiveTrigger& trigger = **ours;
            const Vec2 middle = trigger.Owner().Position2D();
            const float radius = trigger.GetComponent<CircleCollider2D>()->Radius();
            std::optional<Vec2> start;
            for (int step = 0; step < 8 && !start; ++step) {
                const float angle = std::numbers::pi_v<float> * static_cast<float>(step) / 4;
                const Vec2 from = middle + away * Vec2(std::cos(angle), std::sin(angle));
                if (IsOpenWayTo(from, middle, radius))
                    start = from;
            }
            if (!start)
                continue;
            ++tried;
            SceneObject& player = game.Player().Owner();
            player.SetPosition(Vec3(*start, 0));
            Camera::Main()->GetComponent<CameraController2D>()->InstantScrollTo(Ref<SceneObject>(player));
            game.Run(1);
            const bool person = fields.find("targetCharacter") != std::string::npos;
            game.hands.PressMouse(Camera::Main()->WorldToScreenPoint(middle + Vec2(0, person ? personMiddle : 0)));
            game.Run(3);
            const Vec2 standing = player.Position2D();
            EXPECT_TRUE(CharacterInputManager::Instance()->currentObjectiveTrigger)
                << fmt::format("the player is not in the ring, but at ({:.2f}, {:.2f}), from ({:.2f}, {:.2f})",
                               standing.x, standing.y, start->x, start->y);
            game.Run(1);
            EXPECT_LT(Distance(player.Position2D(), standing), 0.1f) << "the player did not stop";
            game.hands.ReleaseMouse();
        }
    }
    EXPECT_GE(tried, 20) << "too few rings could be walked to";
}

// Each press that opens, hurries, goes on with or closes a conversation is held for half a second; none of them becomes
// a shot, the last one neither, and the next press fires.
TEST(Talking, APressHeldThroughAConversationNeverFires) {
    QuestGame game(R"({"name": "first", "type": "InteractWith", "regionDef": "Assets/Regions/Quay",
                       "targetCharacter": "Resources/CharacterDefs/Bram", "radius": 1.3, "exit": "answer"},
                      {"name": "answer", "type": "DialogueEventNode", "speaker": "Resources/CharacterDefs/Bram",
                       "text": "Ahoy! The crabs went that way, all of them, with my painting.", "exit": "more"},
                      {"name": "more", "type": "DialogueEventNode", "speaker": "Resources/CharacterDefs/Bram",
                       "text": "Mind them, they pinch."})",
                   armedOnTheQuay);
    game.Run(0.5f);
    game.Player().Owner().SetPosition(Vec3(BramsFeet() + Vec2(0.8f, 0), 0));
    game.Run(0.5f);
    game.Begin();
    game.Run(0.5f);
    const auto fires = [] {
        return StartedGame::Player().stateResolver->HasState(CharacterStateIds::attackLoop) ||
               !FindComponents<Projectile>().empty();
    };
    DialogueSystem& box = *UIManager::Instance()->dialogueSystem;
    int presses = 0;
    while (presses < 6 && (presses == 0 || box.isOpen)) {
        game.hands.Press(Key::Z);
        game.Run(0.5f);
        EXPECT_FALSE(fires()) << "press " << presses;
        game.hands.Release(Key::Z);
        game.Run(0.2f);
        ++presses;
    }
    ASSERT_FALSE(box.isOpen);
    EXPECT_GE(presses, 3) << "the conversation was not opened, hurried and closed";
    game.hands.Press(Key::Z);
    game.Run(0.2f);
    EXPECT_TRUE(fires()) << "a new press after the conversation does not fire";
    game.hands.Release(Key::Z);
}

// The box's confirmation button lies over the on-screen action button. A click or a tap that closes the conversation
// belongs to the box: neither its press nor its release fires, and only a new press on the action button does.
TEST(Talking, AClickThatClosesAConversationDoesNotFireTheActionButtonBeneath) {
    for (const Hand hand : {Hand::Mouse, Hand::Touch}) {
        SCOPED_TRACE(hand == Hand::Mouse ? "mouse" : "touch");
        QuestGame game(TalkToBram(), armedOnTheQuay);
        game.Run(0.5f);
        game.Player().Owner().SetPosition(Vec3(BramsFeet() + Vec2(0.8f, 0), 0));
        game.Run(0.5f);
        game.Begin();
        game.Run(0.5f);
        game.hands.Tap(Key::Z);
        game.Run(0.3f);
        DialogueSystem& box = *UIManager::Instance()->dialogueSystem;
        ASSERT_TRUE(box.isOpen);
        ASSERT_TRUE(game.RunUntil([&] { return box.confirmationButton->Owner().ActiveSelf(); }, 5));
        const Vec2 check = ScreenPointOf(box.confirmationButton->Owner());
        const auto fires = [] {
            return StartedGame::Player().stateResolver->HasState(CharacterStateIds::attackLoop) ||
                   !FindComponents<Projectile>().empty();
        };
        const auto press = [&] {
            if (hand == Hand::Mouse)
                game.hands.PressMouse(check);
            else
                game.hands.PutFinger(check);
        };
        const auto release = [&] {
            if (hand == Hand::Mouse)
                game.hands.ReleaseMouse();
            else
                game.hands.LiftFinger();
        };
        press();
        release();
        EXPECT_FALSE(box.isOpen);
        for (int frame = 0; frame < 30; ++frame) {
            game.Run(1.f / 60);
            EXPECT_FALSE(fires()) << "frame " << frame;
        }
        press();
        game.Run(0.3f);
        EXPECT_TRUE(fires()) << "a new press on the action button does not fire";
        release();
    }
}
}
}
