/*
 * Runs the entity manager and its party controller inside a started game and checks who stands
 * where, in which region and in what outfit. The fixture starts in Quay with no saved character
 * positions, so the player is the one character present before a test adds more, and the expected
 * counts include the player. Tests give orders to the manager or the party, let game time pass,
 * then look characters up again by definition. The lookup helpers ask for the current manager on
 * each call, so they keep working after a test restarts the game.
 */
#include "characters/EntityManager.h"

#include "characters/PartyController.h"
#include "characters/entities/Character.h"
#include "characters/outfits/CharacterMapResolver.h"
#include "characters/states/CharacterStateResolver.h"
#include "combat/ai/CombatAIAgent.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/Lookups.h"
#include "foundation/scenes/SceneManager.h"
#include "support/StartedGame.h"
#include "ui/hud/Nametag.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

/// A walk ends at the centre of the cell that holds its goal.
constexpr float withinCell = 0.75f;

Ref<CharacterDef> Def(std::string_view name) {
    return DataManager::Instance()->GetCharacterDefByName(name);
}

Ref<RegionDef> Region(const std::string& name) {
    return Content::Load<RegionDef>("Assets/Regions/" + name);
}

Vec2 Marker(std::string_view label) {
    return SceneManager::Instance()->GetMarkerPositionByLabel(label);
}

Vec2 PlaceOf(std::string_view name) {
    return EntityManager::Instance()->GetCharacterLocation(Def(name));
}

Ref<Character> Find(std::string_view name) {
    return EntityManager::Instance()->GetCharacterByDef(Def(name));
}

// A map counts as worn when it is among the resolver's sorted maps, so this checks which maps were
// chosen and not which sprites are drawn.
bool Wears(const Character& character, std::string_view map) {
    return static_cast<bool>(FindByName(character.GetComponentInChildren<CharacterMapResolver>()->SortedMaps(), map));
}

class Entities : public testing::Test {
protected:
    // Going to a region takes game time. Waiting for the arrival lets a test look at the
    // characters of the new region straight after this call.
    void Travel(const std::string& region) {
        SceneManager::Instance()->GoToRegion(Region(region), "default");
        game.AwaitArrival();
    }

    // Edits the saved data before the game starts. Without it, characters with a saved place could
    // appear in the regions and upset the exact counts below.
    static void PlaceNobody(SerializablePlayerData& data) { data.permanentCharacterPositions.clear(); }

    // Must stay the first member: the two references below are read from the manager during
    // construction, and members are initialised in the order they are declared.
    StartedGame game{{.region = "Quay", .marker = "fight-a", .edit = PlaceNobody}};
    Ref<EntityManager> entities = EntityManager::Instance();
    Ref<PartyController> party = entities->partyController;
};

}

TEST_F(Entities, CharactersAreBuiltFromTheirDefinitionsAndForgottenWhenDestroyed) {
    EXPECT_EQ(LayerName(game.Player().Owner().Layer()), "Player");
    EXPECT_TRUE(Wears(game.Player(), "jacket_oilskin"));
    EXPECT_GT(entities->playerBounds.Height(), 1.5f);

    const Ref<Character> maren = entities->CreateCharacter(Def("Maren"), {30, 15});
    EXPECT_EQ(LayerName(maren->Owner().Layer()), "Characters");
    EXPECT_TRUE(maren->nametag->Owner().ActiveSelf());
    EXPECT_EQ(PlaceOf("Maren"), Vec2(30, 15));

    Destroy(maren->Owner());
    game.Step();
    // The one left is the player, so Maren is gone from both lists after a single step.
    EXPECT_EQ(Count(entities->characters), 1);
    EXPECT_EQ(Count(entities->entities), 1);
    // A character that cannot be found is placed at the origin, and that lookup logs the one error
    // taken on the next line.
    EXPECT_EQ(PlaceOf("Maren"), Vec2(0));
    EXPECT_EQ(game.TakeErrors("Could not find character with id 'maren'"), 1);
}

TEST_F(Entities, TwoEnemiesAttackAtATimeAndADestroyedOneFreesItsSlots) {
    std::vector<Ref<CombatAIAgent>> agents;
    for (const float x : {28.f, 30.f, 37.f})
        agents.push_back(entities->CreateEnemy(Def("Biter"), {x, 13}, true)->GetComponent<CombatAIAgent>());
    EXPECT_EQ(LayerName(agents[0]->Owner().Layer()), "Enemies");
    // Asking twice gives the same agent both slots, so a slot belongs to an attack and not to an
    // agent. The third request is then refused, although it comes from another enemy.
    EXPECT_TRUE(entities->TryEnemyAttack(agents[0]));
    EXPECT_TRUE(entities->TryEnemyAttack(agents[0]));
    EXPECT_FALSE(entities->TryEnemyAttack(agents[1]));

    DestroyNow(agents[0]->Owner());
    EXPECT_EQ(entities->GetEnemiesCount(), 2);
    // Both slots of the destroyed agent are free again, which leaves room for one attack by each
    // of the other two.
    EXPECT_TRUE(entities->TryEnemyAttack(agents[1]));
    EXPECT_TRUE(entities->TryEnemyAttack(agents[2]));

    entities->DestroyEnemies();
    EXPECT_FALSE(entities->HasEnemiesLeft());
    EXPECT_FALSE(agents[1] || agents[2]) << "killed enemies are gone at once, not at the end of the frame";
}

TEST_F(Entities, OnlyTheFirstRecordOfACharacterPlacesIt) {
    // Temporary records come before permanent ones. Bram therefore stands at (12, 6) and not at
    // the bakery, and Juno's record for Dunes keeps her out of Market although her permanent one
    // names it.
    entities->SetPermanentCharacterPositionInfo(Def("Bram"), Region("Market"), "bakery");
    entities->SetTempCharacterPositionInfo(Def("Bram"), Region("Market"), "bridge", Vec2(12, 6));
    entities->SetPermanentCharacterPositionInfo(Def("Juno"), Region("Market"), "fountain");
    entities->SetTempCharacterPositionInfo(Def("Juno"), Region("Dunes"), "flag");
    entities->SetTempCharacterPositionInfo(Def("Tansy"), Region("Market"), "nowhere");
    // A record whose name matches no definition must not stop the others from being placed.
    game.Data().permanentCharacterPositions.emplace_back().characterDefName = "Nobody";
    Travel("Market");
    // The player and Bram: Juno is elsewhere, Tansy's marker does not exist, and the unknown name
    // gives nobody.
    EXPECT_EQ(Count(entities->characters), 2);
    EXPECT_EQ(PlaceOf("Bram"), Vec2(12, 6));
    EXPECT_EQ(game.TakeErrors("tried to spawn character Tansy at nowhere"), 1);

    entities->ClearTempCharacterPositionInfos();
    // A null region takes Bram's permanent record away. With the temporary records cleared as
    // well, nothing places him, while Juno falls back to her permanent marker.
    entities->SetPermanentCharacterPositionInfo(Def("Bram"), nullptr, "");
    Travel("Market");
    EXPECT_FALSE(Find("Bram"));
    EXPECT_EQ(PlaceOf("Juno"), Marker("fountain"));
}

TEST_F(Entities, ACharacterLeavesByTheExitAndComesBackThroughIt) {
    // Maren is not in the scene yet, so she appears at the marker at once instead of walking
    // there.
    entities->MoveCharacterToRegion(Def("Maren"), Region("Quay"), "villager-2", MoveToType::Realistic, true);
    const Ref<Character> maren = Find("Maren");
    EXPECT_EQ(PlaceOf("Maren"), Marker("villager-2"));

    // A walk of no length, whose arrival is announced only after the next walk has begun.
    maren->MoveToPosition(Marker("villager-2"));
    entities->MoveCharacterToRegion(Def("Maren"), Region("Dunes"), "flag", MoveToType::Realistic, true);
    // She walks to the exit first and is switched off there. Her object stays alive, which is why
    // the same reference can be checked again after her return.
    ASSERT_TRUE(game.RunUntil([&] { return !maren->Owner().ActiveSelf(); }));
    EXPECT_LT(Distance(PlaceOf("Maren"), Marker("to-market")), withinCell);
    // The recorded region is the one she left for, even though her inactive object still has a
    // place in Quay.
    EXPECT_EQ(entities->GetCharacterRegion(Def("Maren")), Region("Dunes"));

    // The return switches the same object on at the exit and walks it to the new marker. The count
    // of 2 at the end, the player and Maren, shows that no second Maren was made.
    entities->MoveCharacterToRegion(Def("Maren"), Region("Quay"), "villager-5", MoveToType::Realistic, true);
    EXPECT_EQ(PlaceOf("Maren"), Marker("to-market"));
    game.Run(4);
    EXPECT_TRUE(maren->Owner().ActiveSelf());
    EXPECT_LT(Distance(PlaceOf("Maren"), Marker("villager-5")), withinCell);
    EXPECT_EQ(Count(entities->characters), 2);
}

TEST_F(Entities, ADepartureCanBeCalledOff) {
    // With two markers the character starts at the second and walks to the first, so right after
    // the call Bram is still at villager-1.
    entities->MoveCharacterToRegion(Def("Bram"), Region("Quay"), "villager-2", "villager-1", false);
    EXPECT_EQ(PlaceOf("Bram"), Marker("villager-1"));
    entities->MoveCharacterToRegion(Def("Bram"), Region("Market"), "bakery", MoveToType::Realistic, false);
    game.Run(0.5f);
    // Sent after half a second, while Bram is on his way out. The new order has to replace the
    // pending departure, or he would be switched off on reaching the exit and the checks after
    // four more seconds would fail.
    entities->MoveCharacterToRegion(Def("Bram"), Region("Quay"), Vec2(28.5f, 12.5f), MoveToType::Nearest, false);
    game.Run(4);
    EXPECT_TRUE(Find("Bram")->Owner().ActiveSelf());
    EXPECT_LT(Distance(PlaceOf("Bram"), {28.5f, 12.5f}), withinCell);
    EXPECT_EQ(entities->GetGlobalCharacterPositionInfo(Def("Bram"))->positionMarkerTag, "");
}

TEST_F(Entities, MissingMarkersAndRoutesFallBackToSomewhereNear) {
    // Neither marker exists, so Bram is put less than one unit from the player.
    entities->MoveCharacterToRegion(Def("Bram"), Region("Quay"), "nowhere", "nor-here", false);
    EXPECT_LT(Distance(PlaceOf("Bram"), entities->PlayerPosition()), 1);
    // Bram still has to leave the scene when no route to the Hall can be found, so the test waits
    // for him to be switched off without checking where.
    entities->MoveCharacterToRegion(Def("Bram"), Region("Hall"), "arena", MoveToType::Realistic, false);
    EXPECT_TRUE(game.RunUntil([] { return !Find("Bram")->Owner().ActiveSelf(); }));
    // Juno is not in the scene and is sent somewhere else, so only her whereabouts change and no
    // object is made for her.
    entities->MoveCharacterToRegion(Def("Juno"), Region("Hall"), "arena", MoveToType::Instant, false);
    EXPECT_FALSE(Find("Juno"));
}

TEST_F(Entities, TemporaryMapsAndStatesHidePermanentOnes) {
    entities->AddPermanentCharacterMap("Odile", "quest_medal");
    entities->AddPermanentCharacterState("Odile", "mood_sad");
    entities->AddTemporaryCharacterMap("odile", "quest_garland");
    // The same map under the same name in another case. The single removal below has to leave the
    // list empty, so the two additions must not count as two entries.
    entities->AddTemporaryCharacterMap("Odile", "quest_garland");
    entities->AddTemporaryCharacterState("Odile", "mood_joy");
    // Created after the records were added, so creation itself has to apply them. The removals
    // further down must then reach the living character without it being created again.
    const Ref<Character> odile = entities->CreateCharacter(Def("Odile"), {30, 15});
    EXPECT_TRUE(Wears(*odile, "quest_garland"));
    EXPECT_FALSE(Wears(*odile, "quest_medal"));
    EXPECT_TRUE(odile->stateResolver->HasState("mood_joy"));
    EXPECT_FALSE(odile->stateResolver->HasState("mood_sad"));

    entities->RemoveTemporaryCharacterMap("Odile", "quest_garland");
    entities->RemoveTemporaryCharacterState("Odile", "mood_joy");
    EXPECT_TRUE(Wears(*odile, "quest_medal"));
    EXPECT_FALSE(odile->stateResolver->HasState("mood_joy"));
    EXPECT_TRUE(entities->temporaryCharacterMaps.empty() && entities->temporaryCharacterStates.empty());
}

TEST_F(Entities, DestroyedPropsAreRememberedForThirtySeconds) {
    // One entry lies just beyond the thirty seconds and one just within. No step runs before the
    // cleanup, so the 0.1 second margin on either side is enough.
    entities->breakablePropStates = {{"Quay", Time::Now() - 30.1f}, {"Market", Time::Now() - 29.9f}};
    entities->CleanUpBreakablePropRespawns();
    ASSERT_EQ(Count(entities->breakablePropStates), 1);
    EXPECT_EQ(entities->breakablePropStates[0].sceneName, "Market");
}

TEST_F(Entities, ThePartyFansOutAndIsReusedAfterComingBack) {
    party->SetDefaultParty();
    const Vec2 center = entities->PlayerPosition();
    // The second outing must draw on the characters pooled by the first. If it created new ones,
    // the counts of 3 characters and 2 pooled objects would grow.
    for (int outing = 0; outing < 2; ++outing) {
        party->ExpandParty(1.25f);
        game.Run(2);
        EXPECT_LT(Distance(PlaceOf("Odile"), center + Vec2(1.5625f, 0)), 0.05f);
        EXPECT_LT(Distance(PlaceOf("Pip"), center - Vec2(1.5625f, 0)), 0.05f);
        EXPECT_EQ(Count(party->characterObjectsInUse), 2);
        EXPECT_EQ(Count(entities->characters), 3);

        // The second call finds nobody outside and must not put the same members into the pool
        // again.
        for (int call = 0; call < 2; ++call) {
            party->RetractParty();
            game.Run(2);
        }
        EXPECT_EQ(Count(party->characterObjectPool), 2);
        EXPECT_FALSE(Find("Pip")->Owner().ActiveSelf());
    }
    // Pooled characters do not survive a region change, not even as inactive objects.
    Travel("Quay");
    EXPECT_TRUE(entities->GetAllCharactersByName("Pip").empty());
}

TEST_F(Entities, AMemberLeftStandingIsFoundThereAgainAndNotDoubled) {
    party->JoinParty(Def("Odile"));
    party->ExpandParty(1.25f);
    game.Run(2);
    const Vec2 place = PlaceOf("Odile");
    // The party is not called back first, so Odile is still outside when the region is loaded
    // again.
    Travel("Quay");
    EXPECT_LT(Distance(PlaceOf("Odile"), place), 0.05f);

    // Has to take over the Odile already standing there instead of bringing out a second one.
    party->ExpandParty(1.25f);
    EXPECT_EQ(Count(entities->GetAllCharactersByName("Odile")), 1);
}

TEST_F(Entities, ASaveTakenWhileThePartyWalksResumesWithThePartyWhereTheWalkEnds) {
    // Counts active characters only, since a retracted member may still exist as an inactive
    // object.
    const auto standing = [](std::string_view name) {
        const auto characters = EntityManager::Instance()->GetAllCharactersByName(name);
        return std::ranges::count_if(characters, [](const Ref<Character>& each) { return each->Owner().ActiveSelf(); });
    };
    const auto saveAndResume = [this] {
        DataManager::Instance()->SavePlayerData();
        // The fixture's references to the manager and the party date from before the restart, so
        // from here on the test asks for the current instance.
        game.Restart();
    };
    party->SetDefaultParty();
    const Vec2 center = entities->PlayerPosition();

    // Saved the moment they turn back: each is still out there, walking in.
    party->ExpandParty(1.25f);
    game.Run(2);
    party->RetractParty();
    saveAndResume();
    game.Run(2);
    EXPECT_EQ(standing("Odile"), 0);
    EXPECT_EQ(standing("Pip"), 0);

    // Saved the moment they set out: neither has been placed yet, nor walked a step.
    EntityManager::Instance()->partyController->ExpandParty(1.25f);
    saveAndResume();
    // No time passes between resuming and these checks. The members have to stand at their final
    // places from the start, 1.5625 to either side of the player, instead of walking there again.
    ASSERT_EQ(standing("Odile"), 1);
    ASSERT_EQ(standing("Pip"), 1);
    EXPECT_LT(Distance(PlaceOf("Odile"), center + Vec2(1.5625f, 0)), 0.05f);
    EXPECT_LT(Distance(PlaceOf("Pip"), center - Vec2(1.5625f, 0)), 0.05f);
}

TEST_F(Entities, TheSavedPartyEqualsTheMembers) {
    party->JoinParty(Def("Juno"));
    // Setting the default party replaces Juno with Odile and Pip. Joining Pip again adds no second
    // entry, so once Odile leaves, one lower-case id remains.
    party->SetDefaultParty();
    party->JoinParty(Def("Pip"));
    party->LeaveParty(Def("Odile"));
    EXPECT_EQ(game.Data().characterParty, std::vector<std::string>{"pip"});
}

TEST(SavedParty, RejoinsAtStartWithoutUnknownIds) {
    StartedGame game({.edit = [](SerializablePlayerData& data) { data.characterParty = {"pip", "nobody", "juno"}; }});
    // The unknown id in the middle is dropped, and the others keep their saved order.
    EXPECT_EQ(EntityManager::Instance()->partyController->partyMembers, (std::vector{Def("Pip"), Def("Juno")}));
}

}
