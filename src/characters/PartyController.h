#pragma once

#include "engine/core/Component.h"

#include <queue>

namespace Brindlecove {

class Character;
class CharacterDef;

/// The player's companions. They step out of the player in a fan, and walk back in; in between, their objects are kept
/// for the next time. The player data lists the members by id.
class PartyController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void JoinParty(const Engine::Ref<CharacterDef>& def);
    void LeaveParty(const Engine::Ref<CharacterDef>& def);
    bool IsInParty(const Engine::Ref<CharacterDef>& def) const;
    void ClearParty();
    void SetDefaultParty();
    /// Forgets the objects of the scene that has gone.
    void ResetLists();
    /// The members walk out to the square of this distance.
    void ExpandParty(float distanceFromPlayer);
    void RetractParty();

    std::vector<Engine::Ref<CharacterDef>> defaultParty;

    /// In the order in which they joined.
    std::vector<Engine::Ref<CharacterDef>> partyMembers;
    std::vector<Engine::Ref<Character>> characterObjectsInUse;
    std::vector<Engine::Ref<Character>> characterObjectPool;

private:
    /// In radians.
    std::queue<float> GetCharacterAngles() const;
    /// Writes where the member's walk out from `start` ends, and gives the direction to walk in.
    Engine::Vec2 RecordDestination(const Engine::Ref<CharacterDef>& member, Engine::Vec2 start, float angle,
                                   float distance);
    Engine::Routine Expand(float distance);
    Engine::Ref<Character> BringOut(const Engine::Ref<CharacterDef>& member);
    void OnCharacterRetracted(Engine::Ref<Character> character);
    Engine::Routine PutAway(Engine::Ref<Character> character);
};

}
