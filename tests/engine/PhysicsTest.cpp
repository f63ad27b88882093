/*
 * Steps a headless game and checks what the 2D physics tells components, answers to queries and
 * does to positions. Helpers build a scene from layers: a named object with a recorder on it, then
 * a box or tiles, then a body if it should move. The recorder appends each enter, exit and contact
 * to one string, so an expected string pins the order and the number of reports as well as their
 * content. Most motion comes from a constant walk applied in the fixed step, which makes the
 * distances in the tests plain speed times time.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/CompositeCollider2D.h"
#include "engine/physics/Contact.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SphereTrigger.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Tilemap.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {
namespace {

using namespace Engine;

/// Notes what physics tells it, and walks its body as a character does.
class Witness : public Component {
public:
    // Entries end in a space and are appended in call order, so a repeated or missing report
    // changes the string that a test compares.
    void OnAreaEntered(Collider2D& other) override { told += "+" + other.Owner().Name() + " "; }
    void OnAreaStayed(Collider2D&) override { ++stays; }
    void OnAreaExited(Collider2D& other) override { told += "-" + other.Owner().Name() + " "; }
    // Logs first and calls onContact last, so whatever the hook sets off, such as the end of this
    // very contact, is logged after the hit.
    void OnContactBegan(const Contact& contact) override {
        told += "hit:" + contact.Other().Name() + " ";
        // Replaces the points of the contact before, so tests read those of the latest one after
        // the step is over.
        points.assign(contact.points.begin(), contact.points.end());
        if (onContact)
            onContact(contact);
    }
    void OnContactEnded(const Contact& contact) override { told += "left:" + contact.Other().Name() + " "; }
    void OnSphereEntered(SphereTrigger& other) override { told += "sphere:" + other.Owner().Name() + " "; }
    // The walk is a velocity in units per second, scaled here to one fixed step. A witness that
    // walks needs a RigidBody2D, as the result of GetComponent is used without a check; one with a
    // zero walk needs none.
    void OnFixedStep() override {
        if (walk != Vec2(0))
            GetComponent<RigidBody2D>()->MovePosition(Owner().Position2D() + walk * Time::FixedStep());
    }

    Vec2 walk{0};
    std::string told;
    int stays = 0;
    std::vector<ContactPoint> points;
    std::function<void(const Contact&)> onContact;
};

/// Notes where its object stands while the picture is drawn.
class DrawnAt : public Renderer {
public:
    // Records the position during the draw itself, which may differ from the one seen before and
    // after it.
    void Draw(DrawList&) override { position = Owner().Position2D(); }
    Vec2 position{0};
};

class PhysicsWorldTest : public testing::Test {
protected:
    static Ref<Witness> Make(std::string name, Vec2 position) {
        const Ref<SceneObject> object = CreateObject(std::move(name));
        object->SetPosition(position);
        return object->AddComponent<Witness>();
    }

    // The position is the centre of the box: one of size 1 at x = 3 spans 2.5 to 3.5. Without a
    // body added later it is a static obstacle or area.
    static Ref<Witness> Box(std::string name, Vec2 position, Vec2 size = {1, 1}, bool isArea = false) {
        const Ref<Witness> witness = Make(std::move(name), position);
        const Ref<BoxCollider2D> box = witness->Owner().AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(isArea);
        return witness;
    }

    // Without gravity and with a huge drag, a push leaves no lasting velocity, so the body goes
    // where its walk takes it and the expected positions stay simple.
    static Ref<Witness> WithBody(Ref<Witness> witness, BodyType type = BodyType::Dynamic) {
        const Ref<RigidBody2D> body = witness->Owner().AddComponent<RigidBody2D>();
        body->bodyType = type;
        body->gravityScale = 0;
        body->linearDrag = 1e6f;
        return witness;
    }

    /// The rows run from the top down; the last one's first cell is (0, 0).
    Ref<Witness> Tiles(const std::vector<std::string>& rows) {
        const Ref<Witness> witness = Make("tiles", {0, 0});
        const Ref<Tilemap> tilemap = witness->Owner().AddComponent<Tilemap>();
        // The collider takes its shape from the cells even while the tilemap itself is disabled.
        tilemap->SetEnabled(false);
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(rows[y]); ++x) {
                // Text rows count downwards and cells upwards: of three rows, the first becomes y
                // = 2 and the last y = 0.
                if (rows[y][x] == '#')
                    tilemap->SetTile({x, std::ssize(rows) - 1 - y}, Content::Load<Sprite>("Art/wall.svg"));
            }
        }
        witness->Owner().AddComponent<TilemapCollider2D>();
        return witness;
    }

    // Keeps the order the query gave, so comparing the names also checks the sorting.
    static std::string NamesOf(const std::vector<Ref<Collider2D>>& colliders) {
        std::string names;
        for (const Ref<Collider2D>& collider : colliders)
            names += collider->Owner().Name() + " ";
        return names;
    }

    // Built anew for each test before its body runs, so the helpers can create objects at once.
    // The project makes Default and Ghosts ignore each other, and Empty gives the scene change
    // somewhere to go.
    HeadlessGame game{
        {.files = {{"Art/wall.svg", R"(<svg width="100" height="100" viewBox="0 0 100 100"/>)"},
                   {"Project.json", R"({"type": "ProjectSettings", "inputActions": "Assets/Input/PlayerControls",
            "sortingLayers": ["Default", "WorldUI"],
            "layers": ["Default", "Ghosts"], "ignoredLayerPairs": [["Default", "Ghosts"]]})"},
                   {"Scenes/Empty.json", R"({"type": "Scene"})"}}}};
};

// The area spans x 2 to 4. The visitor, half a unit wide to each side, overlaps it from x = 1.5 to
// 4.5: 3 units at speed 6 take 0.5 s, or 25 fixed steps of 0.02 s. The post overlaps the area's
// upper edge from the start and never leaves, so it has no exit entry.
TEST_F(PhysicsWorldTest, AnAreaReportsKinematicAndStaticVisitorsToBothSides) {
    const auto area = Box("area", {3, 0}, {2, 2}, true);
    Box("post", {3, 1}, {0.2f, 0.2f});
    const auto visitor = WithBody(Box("visitor", {0, 0}), BodyType::Kinematic);
    visitor->walk = {6, 0};
    game.Run(1);
    EXPECT_EQ(area->told, "+post +visitor -visitor ");
    EXPECT_EQ(visitor->told, "+area -area ");
    EXPECT_NEAR(visitor->stays, 25, 1);
}

TEST_F(PhysicsWorldTest, WhatIsSwitchedOffOrDestroyedLeavesButNotWithItsWholeScene) {
    const auto area = Box("area", {0, 0}, {9, 9}, true);
    // The area must outlive the scene change, or there would be no listener left to show that
    // "stays" went without an exit report.
    area->Owner().KeepAcrossScenes();
    const auto off = Box("off", {-2, 0});
    const auto gone = Box("gone", {0, 0});
    Box("stays", {2, 0});
    game.Step(2);
    // Drops the three entries, so only departures are compared below.
    area->told.clear();

    off->GetComponent<Collider2D>()->SetEnabled(false);
    DestroyNow(gone->Owner());
    game.Step(2);
    game.LoadScene("Empty");
    game.Step(2);
    EXPECT_EQ(area->told, "-gone -off ");
}

// The child's area spans x 0 to 4 and so overlaps the carrier's own box, yet colliders of one body
// don't report each other. Mirroring the parent turns the span into -4 to 0, which reaches
// "behind" at -3.5 to -2.5. The entry lands on the carrier, which owns the body, though the
// collider sits on the child.
TEST_F(PhysicsWorldTest, AChildsAreaSpeaksToItsBodysObjectAndMirrorsWithIt) {
    const auto carrier = WithBody(Box("carrier", {0, 0}), BodyType::Kinematic);
    Box("reach", {2, 0}, {4, 1}, true)->Owner().SetParent(carrier->Owner());
    Box("behind", {-3, 0});
    game.Step(2);
    EXPECT_EQ(carrier->told, "");
    carrier->Owner().SetLocalScale(Vec3(-1, 1, 0));
    game.Step(2);
    EXPECT_EQ(carrier->told, "+behind ");
}

// The wall's top is at y = 1, so the box comes to rest with its centre at 1.5 while x goes from 1
// to 1 + 5 * 2 = 11. Crossing the borders between cells must neither slow it nor end and restart
// the contact, hence a single entry.
TEST_F(PhysicsWorldTest, ABodySlidesAlongATiledWallAtFullSpeedWithOneContact) {
    const auto wall = Tiles({"############"});
    const auto mover = WithBody(Box("mover", {1, 1.6f}));
    mover->walk = {5, -5};
    game.Run(2);
    EXPECT_NEAR(mover->Owner().Position().x, 11, 0.11f);
    EXPECT_NEAR(mover->Owner().Position().y, 1.5f, 0.03f);
    EXPECT_EQ(mover->told, "hit:tiles ");
    ASSERT_FALSE(mover->points.empty());
    // Each side gets the normal that points towards itself: up for the box on top, down for the
    // wall.
    EXPECT_EQ(mover->points[0].normal, Vec2(0, 1));
    EXPECT_EQ(wall->points.at(0).normal, Vec2(0, -1));
    EXPECT_TRUE(wall->GetComponent<Collider2D>()->OverlapPoint(mover->points[0].point));
}

// The edge creeps from x = 2 to 3 while the held box pushes at speed 20, so the box must end half
// its width before it, at 2.5. The ghost meets the same edge but its layer ignores the edge's, and
// it covers about 20 units in the 61 frames.
TEST_F(PhysicsWorldTest, AMovingEdgeHoldsBodiesInUnlessTheirLayersIgnoreEachOther) {
    const auto edge = Make("edge", {0, 0})->Owner().AddComponent<EdgeCollider2D>();
    const auto held = WithBody(Box("held", {0, 0}));
    const auto ghost = WithBody(Box("ghost", {0, 3}));
    ghost->Owner().SetLayer(LayerNamed("Ghosts"));
    held->walk = ghost->walk = {20, 0};
    // Includes frame 60, so the edge ends at exactly x = 3.
    for (int frame = 0; frame <= 60; ++frame) {
        const float x = 2 + static_cast<float>(frame) / 60;
        edge->SetPoints({{x, -9}, {x, 9}});
        game.Step();
    }
    EXPECT_NEAR(held->Owner().Position().x, 2.5f, 0.05f);
    EXPECT_GT(ghost->Owner().Position().x, 19);
}

// The mover touches the crate at x = 1. The hook swaps the crate for a pillar whose near face is
// at 3.5, so the mover walks on and stops at x = 3. The contact with the crate must still be
// closed with one "left" entry although its object is gone.
TEST_F(PhysicsWorldTest, AContactHookMayDestroyAndCreateBodies) {
    const auto crate = WithBody(Box("crate", {2, 0}));
    const auto mover = WithBody(Box("mover", {0, 0}));
    mover->walk = {4, 0};
    mover->onContact = [](const Contact& contact) {
        // The hook also runs for the pillar, which has to stay.
        if (contact.Other().Name() != "crate")
            return;
        DestroyNow(contact.Other());
        WithBody(Box("pillar", {4, 0}), BodyType::Static);
        // The circle covers x 2.2 to 3.8 and would reach both the crate, up to 2.5, and the
        // pillar, from 3.5. Naming the pillar alone shows that both changes count at once, in the
        // middle of the step.
        EXPECT_EQ(NamesOf(Physics::OverlapCircle({3, 0}, 0.8f)), "pillar ");
    };
    game.Run(2);
    EXPECT_FALSE(crate);
    EXPECT_EQ(mover->told, "hit:crate left:crate hit:pillar ");
    EXPECT_NEAR(mover->Owner().Position().x, 3, 0.03f);
    EXPECT_EQ(mover->points.at(0).normal, Vec2(-1, 0));
}

// An impulse on a kinematic body is dropped, not saved up: with mass 2, the second one alone gives
// 8 / 2 = 4 units per second, and a saved first one would double that. WithBody isn't used here
// because it would turn off gravity and add drag.
TEST_F(PhysicsWorldTest, ABodyFallsAndTakesImpulsesOnlyOnceItIsDynamic) {
    const auto body = Make("cone", {0, 0})->Owner().AddComponent<RigidBody2D>();
    body->bodyType = BodyType::Kinematic;
    body->mass = 2;
    body->AddImpulse({8, 0});
    game.Run(1);
    EXPECT_EQ(body->Position(), Vec2(0));

    body->bodyType = BodyType::Dynamic;
    body->AddImpulse({8, 0});
    game.Run(1);
    EXPECT_NEAR(body->Position().x, 4, 0.1f);
    EXPECT_NEAR(body->velocity.y, -9.81f, 0.2f);
}

// The room covers the 3 by 2 inner cells of the 5 by 4 block. One contact report must bring points
// for all six, since the hook empties only the cells it is given and the log allows a single hit.
// Once they are empty nothing touches, so the contact ends.
TEST_F(PhysicsWorldTest, ADynamicTilemapIsCarvedByItsContactPointsAndKeepsItsOutline) {
    const auto maze = Tiles({"#####", "#####", "#####", "#####"});
    maze->Owner().AddComponent<RigidBody2D>();
    const auto tilemap = maze->GetComponent<Tilemap>();
    maze->onContact = [&](const Contact& contact) {
        for (const ContactPoint& point : contact.points)
            tilemap->SetTile(tilemap->WorldToCell(point.point), {});
    };
    Box("room", {2.5f, 2}, {3, 2});
    game.Run(0.2f);
    EXPECT_EQ(maze->told, "hit:room left:room ");
    EXPECT_EQ(maze->Owner().Position(), Vec3(0));

    maze->GetComponent<TilemapCollider2D>()->usedByComposite = true;
    // The outer path runs counterclockwise and the hole clockwise.
    const std::vector<std::vector<Vec2>> outlines{{{5, 0}, {5, 4}, {0, 4}, {0, 0}}, {{4, 3}, {4, 1}, {1, 1}, {1, 3}}};
    EXPECT_EQ(maze->Owner().AddComponent<CompositeCollider2D>()->Paths(), outlines);
    // The ray starts within the hole and meets its right side at x = 4. It also starts inside the
    // room's box, which is passed over because hits from inside are off by default.
    EXPECT_FLOAT_EQ(Physics::Raycast({2, 2}, {1, 0}, 9).value().distance, 2);
}

// The three cells touch only at the corners (1, 1) and (2, 1). Tracing must not run from one cell
// into the next there, so each keeps a square of four points.
TEST_F(PhysicsWorldTest, CellsThatMeetAtACornerHaveSeparateOutlines) {
    const auto outlines = Tiles({"#.#", ".#."})->GetComponent<TilemapCollider2D>()->Outlines();
    ASSERT_EQ(outlines.size(), 3u);
    for (const auto& outline : outlines)
        EXPECT_EQ(outline.size(), 4u);
}

// The game isn't stepped in this test, so each query has to take in the moves and scalings made
// just before it.
TEST_F(PhysicsWorldTest, QueriesSeeTransformsAsTheyAreNow) {
    const auto ball = Make("ball", {9, 9})->Owner().AddComponent<CircleCollider2D>();
    const auto zone = Box("zone", {-5, 0}, {2, 2}, true);
    Tiles({"###", "###", "###"});
    EXPECT_EQ(NamesOf(Physics::OverlapPointAll({1.5f, 1.5f})), "tiles ");

    ball->Owner().SetPosition(Vec3(-3, 0, -1));
    EXPECT_FALSE(ball->IsTouching(*zone->GetComponent<Collider2D>()));
    // A circle grows by the larger of the two scales: radius 0.5 becomes 1.5, so its left side
    // moves from -3.5 to -4.5 and passes the zone's right side at -4.
    ball->Owner().SetLocalScale(Vec3(3, 1, 0));
    EXPECT_EQ(NamesOf(Physics::OverlapCollider(*ball)), "zone ");
    EXPECT_EQ(Physics::OverlapPoint({-4.2f, 0}), ball);
    EXPECT_EQ(NamesOf(Physics::OverlapCircle({-1, 0}, 1.1f)), "ball tiles ");
    EXPECT_EQ(ball->Bounds(), (Rect{{-4.5f, -1.5f}, {-1.5f, 1.5f}}));

    // A collider scaled to nothing isn't found even at its own centre.
    zone->Owner().SetLocalScale(Vec3(0));
    EXPECT_EQ(NamesOf(Physics::OverlapPointAll({-5, 0})), "");
}

// Both filled cells, at x 4 and 6, lie within the reach of 8 but belong to one collider, which is
// listed once at its nearest hit.
TEST_F(PhysicsWorldTest, ARayMeetsEachColliderOnceNearestFirst) {
    Tiles({"....#.#"});
    Box("area", {2, 0.5f}, {1, 1}, true)->Owner().SetLayer(LayerNamed("Ghosts"));
    Box("self", {0, 0.5f});
    const auto hits = [](Vec2 origin, Vec2 direction, RayFilter filter) {
        std::string text;
        for (const RayHit& hit : Physics::RaycastAll(origin, direction, 8, filter))
            text += fmt::format("{}@{:.1f} ", hit.collider->Owner().Name(), hit.distance);
        return text;
    };
    // The direction's length doesn't matter: with (3, 0) the distances are still in world units.
    // The box around the origin is left out unless hitsFromInside asks for it, and then it counts
    // at distance 0.
    EXPECT_EQ(hits({0, 0.5f}, {3, 0}, {}), "area@1.5 tiles@4.0 ");
    EXPECT_EQ(hits({0, 0.5f}, {1, 0}, {.hitsAreas = false, .hitsFromInside = true}), "self@0.0 tiles@4.0 ");
    EXPECT_EQ(hits({0, 0.5f}, {1, 0}, {.layers = LayerMask::Of({"Ghosts"})}), "area@1.5 ");
    EXPECT_EQ(hits({4.5f, 0.5f}, {-1, 0}, {}), "area@2.0 self@4.0 ");
    EXPECT_EQ(hits({0, 0.5f}, {0, 0}, {}), "");
}

// Frames last 1/60 s and fixed steps 0.02 s, so the real position moves by 0.06 in some frames and
// not at all in others. The drawn one must move 0.05 in each. Twelve frames equal ten steps, which
// covers one full round of how the two rates line up.
TEST_F(PhysicsWorldTest, ABodyIsDrawnAtAnEvenPaceButStaysWhereTheStepLeftIt) {
    CreateObject("camera")->AddComponent<Camera>();
    const auto mover = WithBody(Box("mover", {0, 0}));
    const auto drawn = mover->Owner().AddComponent<DrawnAt>();
    mover->walk = {3, 0};
    game.Step(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = Physics::DrawnPosition(mover->Owner()).x;
        game.Step();
        const Vec3 position = mover->Owner().Position();
        GetSystem<RenderSystem>().BuildFrame();
        EXPECT_NEAR(drawn->position.x - before, 3.f / 60, 1e-4f);
        // Building the picture must not leave the object at its drawn position, or the next step
        // would start from there.
        EXPECT_EQ(mover->Owner().Position(), position);
    }
    // A position set by hand shows at once instead of being smoothed from the old place.
    mover->Owner().SetPosition(Vec2(50, 0));
    EXPECT_EQ(Physics::DrawnPosition(mover->Owner()).x, 50);
}

TEST_F(PhysicsWorldTest, SpheresMeetInDepthOncePerVisit) {
    const auto avatar = Make("avatar", {0, 0});
    const auto goal = Make("goal", {0, 0});
    for (const auto& witness : {avatar, goal})
        witness->Owner().AddComponent<SphereTrigger>();
    for (const float depth : {3.f, 0.9f, 0.5f, 1.1f, 0.f}) {
        goal->Owner().SetPosition(Vec3(0, 0, depth));
        game.Step(2);
    }
    EXPECT_EQ(avatar->told, "sphere:goal sphere:goal ");
    EXPECT_EQ(goal->told, "sphere:avatar sphere:avatar ");
}

}
}
