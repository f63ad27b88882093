#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/HeadlessGame.h"
#include "world/props/Door.h"
#include "world/props/Lever.h"
#include "world/props/PushableProp.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

class Props : public testing::Test {
protected:
    Ref<Door> MakeDoor(int requiredInputs) {
        const Ref<Door> door = game.Spawn("Templates/Props/Door")->GetComponent<Door>();
        door->Owner().SetPosition({0, 10, 0});
        door->requiredUnlockInputs = requiredInputs;
        return door;
    }

    Ref<Lever> MakeLever(std::string_view kind, Vec2 position, const Ref<Door>& door) {
        const Ref<Lever> lever = game.Spawn(fmt::format("Templates/Props/{}", kind))->GetComponent<Lever>();
        lever->Owner().SetPosition(Vec3(position, 0));
        lever->doorsToOpen = {door};
        return lever;
    }

    Ref<SceneObject> MakeCrate(Vec2 position) {
        const Ref<SceneObject> crate = game.Spawn("Templates/Props/PushCrate");
        crate->SetPosition(Vec3(position, 0));
        return crate;
    }

    static bool Glows(const Ref<Lever>& lever) { return lever->HighlightObject()->ActiveSelf(); }

    HeadlessGame game;
};

}

TEST_F(Props, ADoorOpensOnlyWhileItsLeversGiveEnoughWeight) {
    const Ref<Door> door = MakeDoor(2);
    const Ref<Lever> west = MakeLever("Lever", {-3, 0}, door);
    const Ref<Lever> east = MakeLever("Lever", {3, 0}, door);
    game.Step();
    west->Toggle();
    EXPECT_FALSE(west->isActivated) << "a lever ignores toggles in its first second";

    game.Run(1);
    west->Toggle();
    EXPECT_FALSE(door->isOpen);
    EXPECT_TRUE(door->HighlightObject()->ActiveSelf());
    EXPECT_TRUE(Glows(west) && Glows(east));

    east->Toggle();
    EXPECT_TRUE(door->isOpen);
    EXPECT_FALSE(Glows(west) || Glows(east));

    west->Toggle();
    EXPECT_TRUE(west->isActivated) << "too soon after its last toggle";
    game.Run(0.25f);
    west->Toggle();
    EXPECT_FALSE(door->isOpen);
    EXPECT_EQ(door->currentUnlockInputs, 1);
}

TEST_F(Props, APlateGivesItsWeightForEachThingOnItAndTakesBackNoMore) {
    const Ref<Door> door = MakeDoor(2);
    const Ref<Lever> plate = MakeLever("Plate", {0, 0}, door);
    plate->deactivationTime = 1;
    const Ref<SceneObject> first = MakeCrate({-3, 0});
    const Ref<SceneObject> second = MakeCrate({3, 0});
    game.Step();

    first->SetPosition({0, 0, 0});
    game.Step(2);
    EXPECT_EQ(door->currentUnlockInputs, 1);
    second->SetPosition({0.1f, 0, 0});
    game.Step(2);
    EXPECT_TRUE(door->isOpen);
    EXPECT_EQ(plate->PressureObjectsCount(), 2);

    first->SetPosition({-3, 0, 0});
    game.Step(2);
    EXPECT_FALSE(door->isOpen);
    EXPECT_EQ(door->currentUnlockInputs, 1);
    EXPECT_TRUE(plate->isActivated);

    // A timed plate springs back under a crate, and must not take that crate's weight again when it leaves.
    game.Run(1.1f);
    EXPECT_FALSE(plate->isActivated);
    EXPECT_EQ(door->currentUnlockInputs, 0);
    second->SetPosition({3, 0, 0});
    game.Step(2);
    EXPECT_EQ(door->currentUnlockInputs, 0);
    EXPECT_EQ(plate->PressureObjectsCount(), 0);

    first->SetPosition({0, 0, 0});
    second->SetPosition({0.1f, 0, 0});
    game.Step(2);
    EXPECT_TRUE(door->isOpen);
}

TEST_F(Props, APushedPropBouncesOffAWallAndComesToRest) {
    const Ref<SceneObject> crate = MakeCrate({0, 0});
    const Ref<PushableProp> prop = crate->GetComponent<PushableProp>();
    const Ref<SceneObject> wall = CreateObject("Wall");
    wall->SetLayer(LayerNamed("Obstacles"));
    wall->SetPosition({2, 0, 0});
    wall->AddComponent<BoxCollider2D>()->SetSize({0.5f, 6});
    game.Step();

    prop->direction = {1, 0};
    prop->shouldSetLastDirection = true;
    prop->speed = 700;
    prop->deaccel = 2000;
    game.Step(2);
    EXPECT_EQ(crate->GetComponent<RigidBody2D>()->bodyType, BodyType::Dynamic);
    game.Run(1);
    EXPECT_EQ(prop->speed, 0);
    EXPECT_LT(prop->direction.x, -0.99f);
    EXPECT_LT(crate->Position().x, 1.4f);
    EXPECT_EQ(crate->GetComponent<RigidBody2D>()->bodyType, BodyType::Kinematic);
}

}
