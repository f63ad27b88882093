#include "characters/PartyController.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/movement/MobileObject.h"
#include "engine/Engine.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/Lookups.h"
#include "foundation/scenes/SceneManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr float pauseSeconds = 0.05f;

std::vector<std::string>& SavedParty() {
    return DataManager::Instance()->playerData.characterParty;
}

}

void PartyController::Describe(Fields& fields) {
    fields("defaultParty", defaultParty);
}

void PartyController::JoinParty(const Ref<CharacterDef>& def) {
    if (IsInParty(def))
        return;
    partyMembers.push_back(def);
    AddUnique(SavedParty(), def->id);
}

void PartyController::LeaveParty(const Ref<CharacterDef>& def) {
    if (RemoveFirst(partyMembers, def))
        RemoveFirst(SavedParty(), def->id);
}

bool PartyController::IsInParty(const Ref<CharacterDef>& def) const {
    return static_cast<bool>(FindByName(partyMembers, def->Name()));
}

void PartyController::ClearParty() {
    partyMembers.clear();
}

void PartyController::SetDefaultParty() {
    ClearParty();
    SavedParty().clear();
    for (const Ref<CharacterDef>& member : defaultParty)
        JoinParty(member);
}

void PartyController::ResetLists() {
    characterObjectsInUse.clear();
    characterObjectPool.clear();
}

std::queue<float> PartyController::GetCharacterAngles() const {
    std::queue<float> angles;
    for (int index = 0; index < Count(partyMembers); ++index)
        angles.push(2 * pi / static_cast<float>(partyMembers.size()) * static_cast<float>(index));
    return angles;
}

void PartyController::ExpandParty(float distanceFromPlayer) {
    if (partyMembers.empty())
        return;
    // A game saved before the last of them has stepped out finds each where its walk will end.
    std::queue<float> angles = GetCharacterAngles();
    for (const Ref<CharacterDef>& member : partyMembers) {
        RecordDestination(member, EntityManager::Instance()->PlayerPosition(), angles.front(), distanceFromPlayer);
        angles.pop();
    }
    StartRoutine(Expand(distanceFromPlayer));
}

Vec2 PartyController::RecordDestination(const Ref<CharacterDef>& member, Vec2 start, float angle, float distance) {
    const Vec2 direction = DirectionOf(glm::degrees(angle)) * distance;
    // The walk scales the already scaled direction once more, so a member ends up `distance` squared away, and its
    // record says so.
    EntityManager::Instance()->SetTempCharacterPositionInfo(member, SceneManager::Instance()->currentRegion, "",
                                                            start + direction * distance);
    return direction;
}

Routine PartyController::Expand(float distance) {
    const std::vector<Ref<CharacterDef>> members = partyMembers;
    std::queue<float> angles = GetCharacterAngles();
    for (const Ref<CharacterDef>& member : members) {
        const Ref<Character> character = BringOut(member);
        const Vec2 direction = RecordDestination(member, character->Owner().Position2D(), angles.front(), distance);
        angles.pop();
        co_await Seconds(pauseSeconds);
        // This routine outlives the scene; the character does not.
        if (!character)
            co_return;
        character->characterMovement->MoveInDirection(direction, false, distance);
    }
}

Ref<Character> PartyController::BringOut(const Ref<CharacterDef>& member) {
    const Ref<EntityManager> entities = EntityManager::Instance();
    // Besides the pooled ones, this finds a member whom its placement record has put into the scene.
    Ref<Character> character = FirstWhere(entities->GetAllCharactersByDef(member), [this](const Ref<Character>& each) {
        return !Contains(characterObjectsInUse, each);
    });
    if (character) {
        entities->BringBack(*character, entities->PlayerPosition());
        RemoveFirst(characterObjectPool, character);
    } else {
        character = entities->CreateCharacter(member, entities->PlayerPosition());
    }
    characterObjectsInUse.push_back(character);
    return character;
}

void PartyController::RetractParty() {
    const Ref<EntityManager> entities = EntityManager::Instance();
    for (const Ref<CharacterDef>& member : partyMembers) {
        for (const Ref<Character>& character : entities->GetAllCharactersByDef(member)) {
            // A pooled member, or one that was called back twice, would be put away again after its next walk.
            if (!character->Owner().ActiveSelf())
                continue;
            character->onArrived.Remove(this, &PartyController::OnCharacterRetracted);
            character->onArrived.Add(this, &PartyController::OnCharacterRetracted);
            character->characterMovement->MoveToPosition(entities->PlayerPosition(), false);
            // Put away already as far as a save or the next visit can tell, or either would find it halfway back and
            // leave it standing there.
            entities->SetTempCharacterPositionInfo(member, {}, "");
        }
    }
}

void PartyController::OnCharacterRetracted(Ref<Character> character) {
    character->onArrived.Remove(this, &PartyController::OnCharacterRetracted);
    character->SetNametagVisible(false);
    StartRoutine(PutAway(character));
}

Routine PartyController::PutAway(Ref<Character> character) {
    co_await Seconds(pauseSeconds);
    if (!character)
        co_return;
    character->onArrived.Remove(this, &PartyController::OnCharacterRetracted);
    character->Owner().SetActive(false);
    RemoveFirst(characterObjectsInUse, character);
    AddUnique(characterObjectPool, character);
}

}
