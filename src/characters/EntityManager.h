#pragma once

#include "foundation/managers/Manager.h"
#include "foundation/saves/PlayerDataRecords.h"

#include <optional>

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

class Character;
class CombatAIAgent;
class Entity;
class PartyController;

/// Where a character that changes region leaves or enters the scene: at the nearest marker, a random one, the exit on
/// its route or a named one. `Instant` does without the walk.
enum class MoveToType { Nearest, Random, Realistic, Specific, Instant };

/// Remembers a destroyed prop, so that it stays gone for a while when its scene is loaded again.
struct BreakablePropStateInfo {
    bool ShouldRespawn() const;

    std::string sceneName;
    /// In game time.
    float destroyedTimestamp = 0;
    Engine::Vec3i worldPosition{0};
};

/// Builds and lists the characters of the running world scene. Across scenes it remembers where each one is, and the
/// outfit maps and states that quests have given it. A temporary record or entry hides a permanent one.
class EntityManager : public Manager<EntityManager> {
public:
    using Characters = std::vector<Engine::Ref<Character>>;
    using Maps = std::vector<Engine::Ref<CharacterMapDef>>;

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    // Creation. Without `characterMaps`, a character wears those of its definition.

    Engine::Ref<Character> CreateCharacter(const Engine::Ref<CharacterDef>& def, Engine::Vec2 position,
                                           const Maps& characterMaps = {});
    /// A dressed rig without a character, far out of sight until the caller places it.
    Engine::Ref<Engine::SceneObject> CreateCharacterRig(const Engine::Ref<CharacterDef>& def, const Maps& characterMaps,
                                                        float rigSize, bool shouldIgnoreCameraScale);
    Engine::Ref<Character> CreatePlayer(Engine::Vec2 position = {});
    Engine::Ref<Character> CreateEnemy(const Engine::Ref<CharacterDef>& def, Engine::Vec2 position,
                                       bool startOnStandby);
    /// Shows a deactivated character again, in the maps that it has been given meanwhile.
    void BringBack(Character& character, Engine::Vec2 position);
    void InitializeLists();
    void OnBeforeSceneUnload();

    // The characters of this scene, including those that have been deactivated.

    Engine::Ref<Character> GetCharacterByDef(const Engine::Ref<CharacterDef>& def) const;
    Characters GetAllCharactersByDef(const Engine::Ref<CharacterDef>& def) const;
    /// By the definition's exact asset name.
    Characters GetAllCharactersByName(std::string_view name) const;
    /// The origin, with an error in the log, for a character that is not here.
    Engine::Vec2 GetCharacterLocation(const Engine::Ref<CharacterDef>& def) const;
    bool TryGetCharacterLocation(const Engine::Ref<CharacterDef>& def, Engine::Vec2& location) const;
    bool IsCharacterInstantiated(const Engine::Ref<CharacterDef>& def) const;
    Engine::Vec2 PlayerPosition() const;
    /// Where the player's picture stands in the world, from the feet to the top of the head, facing as it faces; none
    /// without a player.
    std::optional<Engine::Rect> PlayerBody() const;
    /// The player character, or none while there is no entity manager or no player in the scene.
    static Engine::Ref<Character> FindPlayer();

    // Enemies

    /// Asks for one of the attack slots. An agent that asks twice holds two.
    bool TryEnemyAttack(const Engine::Ref<CombatAIAgent>& agent);
    void FinishEnemyAttack(const Engine::Ref<CombatAIAgent>& agent);
    /// Forgets the enemies, leaving their objects alone.
    void ClearEnemies();
    void DestroyEnemies();
    bool HasEnemiesLeft() const { return !enemies.empty(); }
    int GetEnemiesCount() const { return static_cast<int>(enemies.size()); }
    void SetCombatAIStandby(bool isOnStandby);

    // Placement. A position wins over the marker, and no region removes the record.

    /// For the player, where it stands now.
    std::optional<GlobaCharacterPositionInfo>
    GetGlobalCharacterPositionInfo(const Engine::Ref<CharacterDef>& def) const;
    void SetPermanentCharacterPositionInfo(const Engine::Ref<CharacterDef>& def, const Engine::Ref<RegionDef>& region,
                                           const std::string& marker, std::optional<Engine::Vec2> position = {});
    void SetTempCharacterPositionInfo(const Engine::Ref<CharacterDef>& def, const Engine::Ref<RegionDef>& region,
                                      const std::string& marker, std::optional<Engine::Vec2> position = {});
    void ClearTempCharacterPositionInfos();
    Engine::Ref<RegionDef> GetCharacterRegion(const Engine::Ref<CharacterDef>& def) const;
    void SpawnRegionCharacters();
    void MoveCharacterToRegion(const Engine::Ref<CharacterDef>& def, const Engine::Ref<RegionDef>& region,
                               const std::string& positionMarker, MoveToType moveType, bool isPermanent);
    void MoveCharacterToRegion(const Engine::Ref<CharacterDef>& def, const Engine::Ref<RegionDef>& region,
                               const std::string& positionMarker, const std::string& specificOriginMarker,
                               bool isPermanent);
    void MoveCharacterToRegion(const Engine::Ref<CharacterDef>& def, const Engine::Ref<RegionDef>& region,
                               Engine::Vec2 targetPosition, MoveToType moveType, bool isPermanent);

    // Outfit maps and states, by the asset name of the character's definition.

    /// Null when there is none. An entry is good until the next change.
    const CharacterMapInfo* GetCharacterMapEntry(std::string_view name) const;
    const CharacterStateInfo* GetCharacterStateEntry(std::string_view name) const;
    void ApplyCharacterMaps(std::string_view name);
    void ApplyCharacterStates(std::string_view name);
    void AddTemporaryCharacterMap(const std::string& name, const std::string& map);
    void AddPermanentCharacterMap(const std::string& name, const std::string& map);
    void RemoveTemporaryCharacterMap(const std::string& name, const std::string& map);
    void RemovePermanentCharacterMap(const std::string& name, const std::string& map);
    void AddTemporaryCharacterState(const std::string& name, const std::string& state);
    void AddPermanentCharacterState(const std::string& name, const std::string& state);
    void RemoveTemporaryCharacterState(const std::string& name, const std::string& state);
    void RemovePermanentCharacterState(const std::string& name, const std::string& state);

    void CleanUpBreakablePropRespawns();

    // Authored.
    Engine::Ref<CharacterDef> playerCharacterDef;
    /// For a definition whose `rigScale` is 0.
    float defaultRigScale = 0.3f;
    int numMaxAttackingEnemies = 2;
    Engine::Ref<Engine::Template> nametagTemplate;
    float breakablePropsRespawnSeconds = 30;

    Engine::Ref<PartyController> partyController;
    Engine::Ref<Character> playerCharacter;
    /// Relative to the player's position.
    Engine::Rect playerBounds;
    int playerLastHealth = 0;
    std::vector<Engine::Ref<Entity>> entities;
    Characters characters;
    Characters enemies;
    std::vector<Engine::Ref<CombatAIAgent>> attackingEnemies;
    std::vector<CharacterMapInfo> temporaryCharacterMaps;
    std::vector<CharacterStateInfo> temporaryCharacterStates;
    std::vector<BreakablePropStateInfo> breakablePropStates;

protected:
    Engine::Routine Initialize() override;

private:
    /// What a quest has asked of one character.
    struct Move {
        Engine::Ref<CharacterDef> def;
        Engine::Ref<RegionDef> region;
        std::string marker;
        MoveToType type = MoveToType::Instant;
        std::string originMarker = {};
        std::optional<Engine::Vec2> position = {};
    };

    void CreateNametag(Character& character, const Engine::SceneObject& rig);
    Engine::Ref<Character> FindCharacterWithIdOf(const Engine::Ref<CharacterDef>& def) const;
    void OnCharacterDestroyed(Engine::Ref<Character> character);
    void OnEnemyDestroyed(Engine::Ref<Character> character);

    void _moveCharacterToRegion(const Move& move, bool isPermanent);
    void MoveCharacterAndDespawn(Character& character, const Move& move);
    void SpawnCharacterAndMove(Move move);
    /// Where a character leaves or enters the scene. `near` is the other end of its walk.
    Engine::Vec2 GetMovementWaypointPosition(const Move& move, Engine::Vec2 near, bool isLeaving) const;
    std::optional<Engine::Vec2> FindTarget(const Move& move) const;
    void OnCharacterArrived(Engine::Ref<Character> character);

    void GiveState(std::string_view name, std::string_view state);
    void TakeState(std::string_view name, std::string_view state);
};

}
