/*
 * Keeps lists of outfit map names and state names per character and passes changes on to the
 * characters in the scene. Temporary entries live in the manager, permanent ones in the player
 * data, and one set of templates serves both kinds. Adding or removing changes the list first and
 * touches the characters only if the list really changed. Maps are then applied again as the whole
 * entry in force, while a state is given or taken singly.
 */
#include "characters/EntityManager.h"

#include "characters/entities/Character.h"
#include "characters/outfits/CharacterMapResolver.h"
#include "characters/states/CharacterStateResolver.h"
#include "engine/Engine.h"
#include "foundation/data/DataManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// A reference to the live player data, so edits made through it need no writing back. The data
// manager must exist by then.
SerializablePlayerData& Saved() {
    return DataManager::Instance()->playerData;
}

// These two overloads are all that the templates below need to know about the kind of entry.
std::vector<std::string>& NamesOf(CharacterMapInfo& entry) {
    return entry.characterMapNames;
}

std::vector<std::string>& NamesOf(CharacterStateInfo& entry) {
    return entry.characterStateNames;
}

// Ignores case, so "Anna" and "anna" share one entry. Works on const and mutable lists alike and
// yields the end iterator when nothing matches.
template <class Entries>
auto FindEntry(Entries& entries, std::string_view character) {
    return std::ranges::find_if(
        entries, [character](const auto& entry) { return EqualsIgnoringCase(entry.characterDefName, character); });
}

// The two lists are not merged: with temporary {hat} and permanent {coat, boots}, the result is
// {hat} alone. The pointer leads into one of the vectors, so adding or erasing entries there can
// leave it dangling.
template <class Entry>
const Entry* EntryInForce(const std::vector<Entry>& temporary, const std::vector<Entry>& permanent,
                          std::string_view character) {
    for (const std::vector<Entry>* entries : {&temporary, &permanent}) {
        if (const auto found = FindEntry(*entries, character); found != entries->end())
            return &*found;
    }
    return nullptr;
}

/// Returns whether the name is new to the character's entry.
template <class Entry>
bool AddToEntry(std::vector<Entry>& entries, const std::string& character, const std::string& name) {
    auto entry = FindEntry(entries, character);
    if (entry == entries.end())
        entry = entries.insert(entry, Entry{character, {}});
    return AddUnique(NamesOf(*entry), name);
}

/// Returns whether the character's entry held the name. An entry goes with its last name.
template <class Entry>
bool RemoveFromEntry(std::vector<Entry>& entries, const std::string& character, const std::string& name) {
    const auto entry = FindEntry(entries, character);
    // The end check has to come first, since the right-hand side dereferences the iterator.
    if (entry == entries.end() || !RemoveFirst(NamesOf(*entry), name))
        return false;
    // An empty temporary entry left behind would still be found first and hide the permanent one.
    if (NamesOf(*entry).empty())
        entries.erase(entry);
    return true;
}

}

const CharacterMapInfo* EntityManager::GetCharacterMapEntry(std::string_view name) const {
    return EntryInForce(temporaryCharacterMaps, Saved().permanentCharacterMaps, name);
}

const CharacterStateInfo* EntityManager::GetCharacterStateEntry(std::string_view name) const {
    return EntryInForce(temporaryCharacterStates, Saved().permanentCharacterStates, name);
}

void EntityManager::ApplyCharacterMaps(std::string_view name) {
    const CharacterMapInfo* entry = GetCharacterMapEntry(name);
    if (!entry)
        return;
    // Fetched once into a local list, so the loop no longer depends on the entry.
    const Maps maps = entry->GetCharacterMaps();
    for (const Ref<Character>& character : GetAllCharactersByName(name)) {
        if (const auto resolver = character->GetComponentInChildren<CharacterMapResolver>())
            resolver->ApplyCharacterMaps(maps);
    }
}

void EntityManager::ApplyCharacterStates(std::string_view name) {
    const CharacterStateInfo* entry = GetCharacterStateEntry(name);
    if (!entry)
        return;
    // A copy, because whoever listens to the states may change the entry.
    for (const std::string& state : std::vector(entry->characterStateNames))
        GiveState(name, state);
}

void EntityManager::AddTemporaryCharacterMap(const std::string& name, const std::string& map) {
    if (AddToEntry(temporaryCharacterMaps, name, map))
        ApplyCharacterMaps(name);
}

// While a temporary entry exists, the new map is stored but the temporary maps are what gets
// applied.
void EntityManager::AddPermanentCharacterMap(const std::string& name, const std::string& map) {
    if (AddToEntry(Saved().permanentCharacterMaps, name, map))
        ApplyCharacterMaps(name);
}

// Taking away the last temporary map erases the entry, so the call below finds the permanent
// entry, if there is one, and dresses the character in that.
void EntityManager::RemoveTemporaryCharacterMap(const std::string& name, const std::string& map) {
    if (RemoveFromEntry(temporaryCharacterMaps, name, map))
        ApplyCharacterMaps(name);
}

void EntityManager::RemovePermanentCharacterMap(const std::string& name, const std::string& map) {
    if (RemoveFromEntry(Saved().permanentCharacterMaps, name, map))
        ApplyCharacterMaps(name);
}

// Unlike a map, only the new state is handed over; a name already in the entry is not given a
// second time.
void EntityManager::AddTemporaryCharacterState(const std::string& name, const std::string& state) {
    if (AddToEntry(temporaryCharacterStates, name, state))
        GiveState(name, state);
}

void EntityManager::AddPermanentCharacterState(const std::string& name, const std::string& state) {
    if (AddToEntry(Saved().permanentCharacterStates, name, state))
        GiveState(name, state);
}

void EntityManager::RemoveTemporaryCharacterState(const std::string& name, const std::string& state) {
    if (RemoveFromEntry(temporaryCharacterStates, name, state))
        TakeState(name, state);
}

void EntityManager::RemovePermanentCharacterState(const std::string& name, const std::string& state) {
    if (RemoveFromEntry(Saved().permanentCharacterStates, name, state))
        TakeState(name, state);
}

// Reaches deactivated characters too, and does nothing when none of that name is listed. Each one
// found must have a state resolver, as the pointer is not tested.
void EntityManager::GiveState(std::string_view name, std::string_view state) {
    for (const Ref<Character>& character : GetAllCharactersByName(name))
        character->stateResolver->AddState(state);
}

void EntityManager::TakeState(std::string_view name, std::string_view state) {
    for (const Ref<Character>& character : GetAllCharactersByName(name))
        character->stateResolver->RemoveState(state);
}

}
