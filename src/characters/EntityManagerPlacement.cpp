/*
 * Records which region and spot each character belongs to, and moves characters in, out of and
 * within the running scene to match. Records sit in two lists in the player data, the temporary
 * one consulted before the permanent one. A move takes an active character through
 * MoveCharacterAndDespawn and any other through SpawnCharacterAndMove, and writes the new record
 * only afterwards, because the entrance is chosen from the old one. Characters that leave are
 * deactivated and stay listed, so a later move can bring the same object back.
 */
#include "characters/EntityManager.h"

#include "characters/entities/Character.h"
#include "characters/movement/MobileObject.h"
#include "characters/states/CharacterStateResolver.h"
#include "combat/skills/RopeSnareSkill.h"
#include "engine/Engine.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/PositionMarker.h"
#include "foundation/scenes/SceneManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

using Placement = GlobaCharacterPositionInfo;

// Temporary records are part of the player data as well, unlike the temporary maps and states,
// which the manager holds itself.
std::vector<Placement>& TemporaryRecords() {
    return DataManager::Instance()->playerData.temporaryGlobalCharacterPositions;
}

std::vector<Placement>& PermanentRecords() {
    return DataManager::Instance()->playerData.permanentCharacterPositions;
}

Ref<RegionDef> CurrentRegion() {
    return SceneManager::Instance()->currentRegion;
}

// The object is kept, so GetCharacterByDef still finds it. BringBack reverses both steps.
void Despawn(Character& character) {
    character.SetNametagVisible(false);
    character.Owner().SetActive(false);
}

auto FindRecord(std::vector<Placement>& records, const CharacterDef& def) {
    return std::ranges::find(records, def.Name(), &Placement::characterDefName);
}

// Keeps at most one record per character in the given list: an existing one is overwritten in
// place, and a null region erases it.
void SetGlobalCharacterPositionInfo(const CharacterDef& def, const Ref<RegionDef>& region, const std::string& marker,
                                    std::vector<Placement>& records, std::optional<Vec2> position) {
    const auto found = FindRecord(records, def);
    if (!region) {
        if (found != records.end())
            records.erase(found);
        return;
    }
    Placement& record = found != records.end() ? *found : records.emplace_back();
    record.characterDefName = def.Name();
    record.regionDefName = region->Name();
    // An empty marker is what tells SpawnRegionCharacters to use the stored position. A record
    // that held "dock" and now gets the position (4, 2) must therefore lose "dock", or the
    // character would still appear at the dock.
    record.positionMarkerTag = position ? "" : marker;
    if (position)
        record.position = {position->x, position->y};
}

}

std::optional<Placement> EntityManager::GetGlobalCharacterPositionInfo(const Ref<CharacterDef>& def) const {
    // The player's record is not looked up but put together on each call from the current region
    // and position. It has no marker, so the position counts.
    if (def->id == CharacterDef::playerId) {
        Placement record;
        record.characterDefName = def->Name();
        if (const Ref<RegionDef> region = CurrentRegion())
            record.regionDefName = region->Name();
        if (playerCharacter) {
            // A game saved in the middle of a swing must not resume in the water.
            const Ref<RopeSnareSkill> rope = playerCharacter->GetComponent<RopeSnareSkill>();
            const Vec2 position = rope && rope->IsSwinging() ? rope->Landing() : PlayerPosition();
            record.position = {position.x, position.y};
        }
        return record;
    }
    // Temporary first, so that it hides the permanent record. The caller gets a copy, which later
    // changes to the lists don't affect.
    for (std::vector<Placement>* records : {&TemporaryRecords(), &PermanentRecords()}) {
        if (const auto found = FindRecord(*records, *def); found != records->end())
            return *found;
    }
    return {};
}

void EntityManager::SetPermanentCharacterPositionInfo(const Ref<CharacterDef>& def, const Ref<RegionDef>& region,
                                                      const std::string& marker, std::optional<Vec2> position) {
    SetGlobalCharacterPositionInfo(*def, region, marker, PermanentRecords(), position);
}

void EntityManager::SetTempCharacterPositionInfo(const Ref<CharacterDef>& def, const Ref<RegionDef>& region,
                                                 const std::string& marker, std::optional<Vec2> position) {
    SetGlobalCharacterPositionInfo(*def, region, marker, TemporaryRecords(), position);
}

void EntityManager::ClearTempCharacterPositionInfos() {
    TemporaryRecords().clear();
}

Ref<RegionDef> EntityManager::GetCharacterRegion(const Ref<CharacterDef>& def) const {
    const std::optional<Placement> record = GetGlobalCharacterPositionInfo(def);
    return record ? record->GetRegionDef() : nullptr;
}

void EntityManager::SpawnRegionCharacters() {
    // Works on a joined copy, so creating characters can't disturb the loop. The temporary records
    // must come first, as the first record of a character decides.
    std::vector<Placement> records = TemporaryRecords();
    records.insert(records.end(), PermanentRecords().begin(), PermanentRecords().end());

    // Only a character's first record counts, even when that one is for another region.
    std::vector<Ref<CharacterDef>> seen;
    for (const Placement& record : records) {
        const Ref<CharacterDef> def = record.GetCharacterDef();
        if (!def) {
            Log::Warning("EntityManager: no character definition is named {}.", record.characterDefName);
            continue;
        }
        // AddUnique has to run before the region test. With a temporary record for the forest and
        // a permanent one for the harbour, loading the harbour marks the character as seen at the
        // first record and skips the second, so it does not appear there.
        if (!AddUnique(seen, def) || IsCharacterInstantiated(def) || !record.IsInRegion(CurrentRegion()))
            continue;

        // The stored position stands when the label is empty; otherwise the lookup replaces it
        // with the marker's position.
        Vec2 position = record.GetPosition();
        const std::string& label = record.positionMarkerTag;
        if (label.empty() || SceneManager::Instance()->TryGetPositionByLabel(label, position))
            CreateCharacter(def, position);
        else
            Log::Error("EntityManager: tried to spawn character {} at {}, but the position marker was not found.",
                       def->Name(), label);
    }
}

void EntityManager::MoveCharacterToRegion(const Ref<CharacterDef>& def, const Ref<RegionDef>& region,
                                          const std::string& positionMarker, MoveToType moveType, bool isPermanent) {
    _moveCharacterToRegion({def, region, positionMarker, moveType}, isPermanent);
}

void EntityManager::MoveCharacterToRegion(const Ref<CharacterDef>& def, const Ref<RegionDef>& region,
                                          const std::string& positionMarker, const std::string& specificOriginMarker,
                                          bool isPermanent) {
    _moveCharacterToRegion({def, region, positionMarker, MoveToType::Specific, specificOriginMarker}, isPermanent);
}

void EntityManager::MoveCharacterToRegion(const Ref<CharacterDef>& def, const Ref<RegionDef>& region,
                                          Vec2 targetPosition, MoveToType moveType, bool isPermanent) {
    // The marker can stay empty, because FindTarget and the record both prefer the position.
    _moveCharacterToRegion({def, region, "", moveType, "", targetPosition}, isPermanent);
}

// A character that is listed but deactivated takes the spawning branch, just like one that was
// never created.
void EntityManager::_moveCharacterToRegion(const Move& move, bool isPermanent) {
    const Ref<Character> character = GetCharacterByDef(move.def);
    if (character) {
        character->stateResolver->RemoveState(CharacterStateIds::stunDamage);
        // This move replaces a departure that is still under way.
        character->onArrived.Remove(this, &EntityManager::OnCharacterArrived);
    }
    if (character && character->Owner().ActiveSelf())
        MoveCharacterAndDespawn(*character, move);
    else
        SpawnCharacterAndMove(move);

    // Last, because the steps above go by where the character was.
    SetGlobalCharacterPositionInfo(*move.def, move.region, move.marker,
                                   isPermanent ? PermanentRecords() : TemporaryRecords(), move.position);
}

// Within the region the character jumps or walks to its target, and stays where it is if the
// marker is not found. For another region it vanishes at once, or walks to a way out and is
// deactivated on arrival.
void EntityManager::MoveCharacterAndDespawn(Character& character, const Move& move) {
    const Vec2 here = character.Owner().Position2D();
    const bool staysInRegion = move.region == CurrentRegion();
    if (move.type == MoveToType::Instant) {
        if (staysInRegion)
            character.Owner().SetPosition(FindTarget(move).value_or(here));
        else
            Despawn(character);
    } else if (staysInRegion) {
        character.MoveToPosition(FindTarget(move).value_or(here));
    } else {
        // Subscribed before the walk starts, so that even an arrival announced during the call
        // below is noticed.
        character.onArrived.Add(this, &EntityManager::OnCharacterArrived);
        character.MoveToPosition(move.position ? *move.position : GetMovementWaypointPosition(move, here, true));
    }
}

void EntityManager::OnCharacterArrived(Ref<Character> character) {
    // The notice may still be that of the walk before this one.
    if (character->characterMovement->isMovingAlongPath)
        return;
    // Without this, the first walk after the character has been brought back would end in its
    // being deactivated again.
    character->onArrived.Remove(this, &EntityManager::OnCharacterArrived);
    Despawn(*character);
}

// Does nothing visible when the destination is another region; the record that the caller writes
// next places the character once that region is loaded. The player is required because its
// position is the fallback target. The move is taken by value, as its type may change here.
void EntityManager::SpawnCharacterAndMove(Move move) {
    if (!move.region || move.region != CurrentRegion() || !playerCharacter)
        return;
    const std::optional<Placement> record = GetGlobalCharacterPositionInfo(move.def);
    // A realistic entrance depends on the region the character comes from, which is unknown
    // without a record.
    if (!record && move.type == MoveToType::Realistic)
        move.type = MoveToType::Instant;

    const Vec2 target = FindTarget(move).value_or(PlayerPosition());
    // A character already recorded in this region has no border to cross, so it starts at its
    // target instead of walking in. For example, one recorded in the harbour and moved to a
    // harbour marker appears right at that marker.
    const bool startsAtTarget = move.type == MoveToType::Instant || (record && record->IsInRegion(move.region));
    const Vec2 start = startsAtTarget ? target : GetMovementWaypointPosition(move, target, false);

    // One that has left since the scene was loaded is still listed, and comes back.
    Ref<Character> character = GetCharacterByDef(move.def);
    if (character)
        BringBack(*character, start);
    else
        character = CreateCharacter(move.def, start);
    if (move.type != MoveToType::Instant)
        character->MoveToPosition(target);
}

void EntityManager::BringBack(Character& character, Vec2 position) {
    // Placed before it is activated, so it doesn't show up for a moment where it was last seen.
    character.Owner().SetPosition(Vec3(position, 0));
    character.Owner().SetActive(true);
    character.SetNametagVisible(true);
    ApplyCharacterMaps(character.characterDef->Name());
}

// Empty when there is neither a position nor a matching marker. The callers choose their own
// fallback: the character's own spot for one in the scene, the player's position for one that
// enters.
std::optional<Vec2> EntityManager::FindTarget(const Move& move) const {
    if (move.position)
        return move.position;
    if (Vec2 position; SceneManager::Instance()->TryGetPositionByLabel(move.marker, position))
        return position;
    Log::Warning("EntityManager: there is no position marker {} to move {} to.", move.marker, move.def->Name());
    return {};
}

// Nearest, and Specific when leaving, keep the marker closest to `near`, since an origin marker
// only says where a character enters. Instant moves don't come here.
Vec2 EntityManager::GetMovementWaypointPosition(const Move& move, Vec2 near, bool isLeaving) const {
    const Ref<SceneManager> scenes = SceneManager::Instance();
    const Ref<PositionMarker> nearest = scenes->GetPositionMarkerClosestToPosition(near);
    Ref<PositionMarker> marker = nearest;
    if (move.type == MoveToType::Random) {
        marker = scenes->GetRandomPositionMarker("");
    } else if (move.type == MoveToType::Realistic) {
        // The route runs between the current region and the other end of the journey: the
        // destination when leaving, the recorded region when entering. Entering from the forest
        // into the harbour thus looks for the harbour's marker towards the forest, which works
        // only while the old record is still in place.
        const Ref<RegionDef> otherRegion = isLeaving ? move.region : GetCharacterRegion(move.def);
        marker = otherRegion ? scenes->GetRealisticPositionMarkerTowardsRegion(CurrentRegion(), otherRegion) : nullptr;
    } else if (move.type == MoveToType::Specific && !isLeaving) {
        marker = scenes->GetPositionMarkerByLabel(move.originMarker);
    }
    if (!marker) {
        Log::Warning("EntityManager: found no way in or out for {}, using the nearest marker.", move.def->Name());
        marker = nearest;
    }
    // With no marker at all, the walk shrinks to nothing: start and end are the same point.
    return marker ? marker->Owner().Position2D() : near;
}

}
