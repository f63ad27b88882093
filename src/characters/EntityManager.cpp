/*
 * Creates the characters of a scene, keeps the lists by which other code finds them, and takes
 * them out again when they are destroyed. CreateCharacter joins an instance of the definition's
 * template to a rig, fills in the character, lists it and gives it a nametag; CreatePlayer and
 * CreateEnemy build on that. The player has to come before any enemy, because each new enemy is
 * given the player as its target. Enemies also share a limited number of attack slots, which
 * TryEnemyAttack hands out and FinishEnemyAttack takes back.
 */
#include "characters/EntityManager.h"

#include "characters/PartyController.h"
#include "characters/camera/IgnoreCameraScale.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "characters/movement/MobileObject.h"
#include "characters/outfits/CharacterMapResolver.h"
#include "characters/states/AnimationEventBroadcaster.h"
#include "combat/ai/CombatAIAgent.h"
#include "combat/upgrades/StatUpgrades.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/content/Validator.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/SkillDef.h"
#include "foundation/scenes/SceneManager.h"
#include "foundation/utilities/ChildrenSorter.h"
#include "foundation/utilities/Utilities.h"
#include "ui/hud/Nametag.h"
#include "world/effects/FXManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// Where a new rig stands until its caller places it, so that it does not show at the world's
// origin meanwhile.
constexpr Vec3 outOfSight{-10000, -10000, 0};

}

// The comparison is strict: a prop destroyed at 100 with a wait of 30 is still due at 130 and
// respawns only after it.
bool BreakablePropStateInfo::ShouldRespawn() const {
    return Time::Now() > destroyedTimestamp + EntityManager::Instance()->breakablePropsRespawnSeconds;
}

void EntityManager::Describe(Fields& fields) {
    fields("playerCharacterDef", playerCharacterDef);
    fields("defaultRigScale", defaultRigScale);
    fields("numMaxAttackingEnemies", numMaxAttackingEnemies);
    fields("nametagTemplate", nametagTemplate);
    fields("breakablePropsRespawnSeconds", breakablePropsRespawnSeconds);
}

// CreatePlayer, CreateNametag and Initialize follow these references without checking them, so a
// gap has to be reported here.
void EntityManager::Validate(Validator& validator) const {
    validator.Require(playerCharacterDef && nametagTemplate, "needs the player's definition and a nametag template");
    validator.Require(static_cast<bool>(GetComponent<PartyController>()), "needs a PartyController beside it");
}

Routine EntityManager::Initialize() {
    _fantasyStep = "Loading characters";
    partyController = GetComponent<PartyController>();
    const Ref<DataManager> data = DataManager::Instance();
    // A copy, so the loop keeps to the saved ids even if joining the party changes the list in the
    // player data.
    const std::vector<std::string> savedParty = data->playerData.characterParty;
    for (const std::string& id : savedParty) {
        const auto hasId = [&id](const Ref<CharacterDef>& def) { return def->id == id; };
        // An id that matches no definition is passed over, and the rest of the party still joins.
        if (const Ref<CharacterDef> member = FirstWhere(data->characters, hasId))
            partyController->JoinParty(member);
    }
    // Comes last, so the party is complete by the time the manager reports itself ready.
    co_await BecomeReady();
}

// Only lets go of the references; unlike DestroyEnemies, it kills no one.
void EntityManager::InitializeLists() {
    characters.clear();
    ClearEnemies();
}

// Reads the health while the character still exists. Without a player the value from before is
// kept.
void EntityManager::OnBeforeSceneUnload() {
    if (playerCharacter)
        playerLastHealth = playerCharacter->Stats()->Health();
}

void EntityManager::CleanUpBreakablePropRespawns() {
    std::erase_if(breakablePropStates, std::mem_fn(&BreakablePropStateInfo::ShouldRespawn));
}

Ref<Character> EntityManager::CreateCharacter(const Ref<CharacterDef>& def, Vec2 position, const Maps& characterMaps) {
    const Ref<SceneObject> object = Instantiate(def->instanceTemplate, Vec3(position, 0));
    const Ref<SceneObject> rig = CreateCharacterRig(def, characterMaps, 1, false);
    rig->SetParent(object, Keep::LocalTransform);
    // The rig was made far out of sight and keeps that position as its local one when it is
    // parented, so without this it would stand 10000 units off from its character on both axes.
    rig->SetLocalPosition(Vec3(0));
    // A rigScale of 0 in the definition means that none was chosen.
    rig->SetLocalScale(Vec3(def->rigScale != 0 ? def->rigScale : defaultRigScale));

    const Ref<Character> character = object->GetComponent<Character>();
    character->displayName = def->displayName;
    character->id = def->id;
    character->characterDef = def;
    character->characterMovement->pathfinder = SceneManager::Instance()->pathfinder;
    character->animator = rig->GetComponentInChildren<Animator>();
    // This search and the next cover the whole object, rig included, so they have to come after
    // the rig is parented.
    character->animationEventBroadcaster = object->GetComponentInChildren<AnimationEventBroadcaster>();
    character->actionOrigin = Utilities::FindChildRecursive(*object, "actionOrigin");
    if (def->attackTemplate)
        character->attackTemplate = def->attackTemplate;
    // Also reaches the rig's children, as the rig is already attached. CreatePlayer puts its
    // character on another layer afterwards.
    Utilities::SetLayerWithChildren(*object, character->entityGroup == Entity::enemyGroup ? "Enemies" : "Characters");

    character->InitializeStateResolver();
    entities.emplace_back(character);
    characters.push_back(character);
    ApplyCharacterStates(def->Name());
    character->onCharacterDestroyed.Add(this, &EntityManager::OnCharacterDestroyed);
    CreateNametag(*character, *rig);
    return character;
}

// The tag is made even for a rig without an anchor and is then merely hidden, so code that sets
// its name, as CreatePlayer does, finds one on every character created here.
void EntityManager::CreateNametag(Character& character, const SceneObject& rig) {
    const Ref<SceneObject> tag = Instantiate(nametagTemplate);
    SceneManager::Instance()->nametagCanvas->GetComponent<ChildrenSorter>()->AddChild(*tag);
    character.nametag = tag->GetComponent<Nametag>();
    character.nametag->SetName(character.displayName);
    const Ref<SceneObject> anchor = rig.Find("nametagPosition");
    character.nametag->SetTrackedTransform(anchor);
    character.SetNametagVisible(static_cast<bool>(anchor));
}

// The rig comes back out of sight and without a parent, so the caller must place it.
Ref<SceneObject> EntityManager::CreateCharacterRig(const Ref<CharacterDef>& def, const Maps& characterMaps,
                                                   float rigSize, bool shouldIgnoreCameraScale) {
    const Ref<SceneObject> rig = Instantiate(def->GetRigTemplate(), outOfSight, FromEuler(Vec3(0)));
    rig->SetLocalScale(Vec3(rigSize));
    if (shouldIgnoreCameraScale)
        rig->AddComponent<IgnoreCameraScale>();

    if (const auto resolver = rig->GetComponentInChildren<CharacterMapResolver>()) {
        // Maps passed by the caller win over the definition's. If both are empty, the resolver
        // keeps the ones it came with.
        if (const Maps& ownMaps = characterMaps.empty() ? def->characterMaps : characterMaps; !ownMaps.empty())
            resolver->characterMaps = ownMaps;
        resolver->Initialize();
        // The entry recorded under the definition's name is applied on top, after Initialize;
        // without one, an empty set is applied.
        const CharacterMapInfo* entry = GetCharacterMapEntry(def->Name());
        resolver->ApplyCharacterMaps(entry ? entry->GetCharacterMaps() : Maps());
    }
    return rig;
}

Ref<Character> EntityManager::CreatePlayer(Vec2 position) {
    const Ref<DataManager> data = DataManager::Instance();
    playerCharacter = CreateCharacter(playerCharacterDef, position, data->GetSelectedCharacterMaps());
    // Replaces the definition's display name, which CreateCharacter has put on the tag.
    playerCharacter->nametag->SetName(data->playerData.playerName);
    for (const Ref<SkillDef>& skill : data->GetSkills()) {
        if (skill)
            playerCharacter->AddSkill(skill);
    }
    if (const auto statUpgrades = playerCharacter->GetComponent<StatUpgrades>())
        statUpgrades->SetUpgrades(data->GetStatUpgrades());
    else
        Log::Warning("stats component not found");
    Utilities::SetLayerWithChildren(playerCharacter->Owner(), "Player");
    // Measured once and kept relative to the character, so PlayerBody only has to move or mirror
    // it.
    playerBounds = playerCharacter->CalculateLocalBounds();
    return playerCharacter;
}

// An enemy is listed in enemies as well as in the general lists, and has two handlers on its
// destruction: one for each set of lists.
Ref<Character> EntityManager::CreateEnemy(const Ref<CharacterDef>& def, Vec2 position, bool startOnStandby) {
    const Ref<Character> enemy = CreateCharacter(def, position);
    enemies.push_back(enemy);
    const Ref<CombatAIAgent> agent = enemy->GetComponent<CombatAIAgent>();
    agent->SetIsOnStandy(startOnStandby);
    agent->aiProperties = def->aiProperties;
    agent->target = playerCharacter->Owner();
    // Undoes what CreateNametag has just shown, so this must follow CreateCharacter.
    enemy->SetNametagVisible(false);
    enemy->onCharacterDestroyed.Add(this, &EntityManager::OnEnemyDestroyed);
    FXManager::Instance()->CreateEffect("fxp_teleport_evil", Vec3(position, 0));
    return enemy;
}

void EntityManager::OnCharacterDestroyed(Ref<Character> character) {
    character->onCharacterDestroyed.Remove(this, &EntityManager::OnCharacterDestroyed);
    RemoveFirst(entities, character);
    RemoveFirst(characters, character);
}

void EntityManager::OnEnemyDestroyed(Ref<Character> character) {
    character->onCharacterDestroyed.Remove(this, &EntityManager::OnEnemyDestroyed);
    RemoveFirst(enemies, character);
    // Frees the slot of an enemy that dies in the middle of an attack and will not finish it. It
    // erases every entry of the agent, since TryEnemyAttack does not check whether an agent is
    // already listed.
    std::erase(attackingEnemies, character->GetComponent<CombatAIAgent>());
}

Ref<Character> EntityManager::GetCharacterByDef(const Ref<CharacterDef>& def) const {
    return FirstWhere(characters, [&def](const Ref<Character>& character) { return character->characterDef == def; });
}

// Filters a copy, so the caller can destroy the characters found without disturbing the list it
// walks through.
EntityManager::Characters EntityManager::GetAllCharactersByDef(const Ref<CharacterDef>& def) const {
    Characters found = characters;
    std::erase_if(found, [&def](const Ref<Character>& character) { return character->characterDef != def; });
    return found;
}

EntityManager::Characters EntityManager::GetAllCharactersByName(std::string_view name) const {
    return GetAllCharactersByDef(DataManager::Instance()->GetCharacterDefByName(name));
}

// Compares ids, not definitions, so a character made from another definition with the same id is
// found too, which GetCharacterByDef would miss.
Ref<Character> EntityManager::FindCharacterWithIdOf(const Ref<CharacterDef>& def) const {
    return FirstWhere(characters, [&def](const Ref<Character>& character) { return character->id == def->id; });
}

// A missing character gives the origin and an error in the log. As the origin can also be a real
// position, code that must tell the two apart needs TryGetCharacterLocation.
Vec2 EntityManager::GetCharacterLocation(const Ref<CharacterDef>& def) const {
    Vec2 location;
    if (!TryGetCharacterLocation(def, location))
        Log::Error("EntityManager: Could not find character with id '{}'.", def->id);
    return location;
}

bool EntityManager::TryGetCharacterLocation(const Ref<CharacterDef>& def, Vec2& location) const {
    const Ref<Character> character = FindCharacterWithIdOf(def);
    // Written on failure too, so the caller's old value does not survive.
    location = character ? character->Owner().Position2D() : Vec2(0);
    return static_cast<bool>(character);
}

bool EntityManager::IsCharacterInstantiated(const Ref<CharacterDef>& def) const {
    return static_cast<bool>(FindCharacterWithIdOf(def));
}

// Needs a player; PlayerBody and FindPlayer can be called without one.
Vec2 EntityManager::PlayerPosition() const {
    return playerCharacter->Owner().Position2D();
}

std::optional<Rect> EntityManager::PlayerBody() const {
    if (!playerCharacter)
        return std::nullopt;
    const SceneObject& player = playerCharacter->Owner();
    const Vec2 at = player.Position2D();
    if (player.LocalScale().x >= 0)
        return Rect{at + playerBounds.min, at + playerBounds.max};
    // A negative x scale mirrors the body, so the left and right bounds swap and change sign. With
    // bounds from -1 to 3 and the player at x = 10, the body reaches from 9 to 13 unmirrored and
    // from 7 to 11 mirrored. Only the sign of the scale is used, not its size.
    return Rect{at + Vec2(-playerBounds.max.x, playerBounds.min.y), at + Vec2(-playerBounds.min.x, playerBounds.max.y)};
}

Ref<Character> EntityManager::FindPlayer() {
    const Ref<EntityManager> entities = Instance();
    return entities ? entities->playerCharacter : nullptr;
}

// With a limit of 2, a third agent is refused until a slot is free. Each true result takes a slot,
// to be given back through FinishEnemyAttack unless the enemy dies or the lists are cleared.
bool EntityManager::TryEnemyAttack(const Ref<CombatAIAgent>& agent) {
    if (Count(attackingEnemies) >= numMaxAttackingEnemies)
        return false;
    attackingEnemies.push_back(agent);
    return true;
}

void EntityManager::FinishEnemyAttack(const Ref<CombatAIAgent>& agent) {
    RemoveFirst(attackingEnemies, agent);
}

void EntityManager::ClearEnemies() {
    enemies.clear();
    attackingEnemies.clear();
}

void EntityManager::DestroyEnemies() {
    // Walks through a copy, because a kill can raise the destruction event, whose handler removes
    // the enemy from the list itself.
    for (const Ref<Character>& enemy : Characters(enemies))
        enemy->Kill();
    ClearEnemies();
}

void EntityManager::SetCombatAIStandby(bool isOnStandby) {
    for (const Ref<Character>& enemy : enemies)
        enemy->GetComponent<CombatAIAgent>()->SetIsOnStandy(isOnStandby);
    // Once for the whole group, after every agent has been released, and not when they are put on
    // standby.
    if (!isOnStandby)
        SceneManager::Instance()->SetupCombatCamera(false);
}

}
