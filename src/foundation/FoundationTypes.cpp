/*
 * Hands the foundation's types to the type registry, one group for each source folder, together
 * with two named sets of content names. It keeps no state of its own: whatever it adds goes into
 * the registry that the caller passes in.
 */
#include "app/GameTypes.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "foundation/audio/AudioChannelMap.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/AudioManagerTester.h"
#include "foundation/audio/TitleScreenMusic.h"
#include "foundation/data/DataManager.h"
#include "foundation/debug/CheatManager.h"
#include "foundation/debug/DebugToolsPage.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/definitions/CharacterMapDef.h"
#include "foundation/definitions/ItemDef.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/definitions/RewardDef.h"
#include "foundation/definitions/SkillDef.h"
#include "foundation/definitions/StatUpgrade.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/input/VirtualMouse.h"
#include "foundation/inventory/InventoryManager.h"
#include "foundation/managers/ManagerInitializer.h"
#include "foundation/managers/PlainManagers.h"
#include "foundation/managers/Startup.h"
#include "foundation/saves/SaveLoadService.h"
#include "foundation/scenes/LoadingBar.h"
#include "foundation/scenes/PositionMarker.h"
#include "foundation/scenes/SceneActions.h"
#include "foundation/scenes/SceneManager.h"
#include "foundation/scenes/TransitionTriggerArea.h"
#include "foundation/utilities/AuthoringAids.h"
#include "foundation/utilities/ChildrenSorter.h"

namespace Brindlecove {

// The types are template arguments, so a new one needs its header included above as well as its
// name in a group. The groups follow folders rather than namespaces, which is why
// `UI::VirtualMouse` stands beside an input service. `AudioChannelMap::AudioFolder` is not listed,
// although it has a `Describe`: it is reached as a field of its map.
void RegisterFoundationTypes(Engine::TypeRegistry& types) {
    // In the order of the folders.
    types.Add<Services::Audio::AudioChannel, Services::Audio::AudioChannelMap, AudioManager, AudioManagerListener,
              AudioManagerTester, TitleScreenMusic>();
    // The audio manager puts one on each sound it starts.
    types.AddMadeByCode<ManagedAudio>();
    types.Add<DataManager>();
    types.Add<CheatManager, UI::Menus::DebugToolsPage>();
    types.Add<CharacterDef, CharacterMapDef, CollectableCardDef, CollectableItemDef, DeployableItemDef, EntityDef,
              LevelDef, RegionDef, ResourceItemDef, RewardDef, SkillDef, StatUpgrade>();
    types.Add<Services::PlayerControlsInputService, UI::VirtualMouse>();
    types.Add<InventoryManager, ItemContainer>();
    types.Add<GameManager, LocalizationManager, ManagerInitializer, ManagerInitTest, Startup>();
    types.Add<PlayerDataPreset, Services::SaveLoadService>();
    types.Add<GoToSceneAction, LoadingBar, PositionMarker, ReturnToLastSceneAction, SceneManager,
              TransitionTriggerArea>();
    types.Add<AutoHideRenderer, ChildrenSorter, DestroyIfBuild, DisableInProduction>();
    // The names are given as functions, so building these two entries reads no folder; that
    // happens when a function is called. They capture nothing and can therefore outlive this call.
    // The folder paths are plain text here, so moving a folder means changing its path too.
    types.AddNameSet("region", [] { return Engine::Content::NamesIn("Assets/Regions"); });
    types.AddNameSet("rig", [] { return Engine::Content::NamesIn("Downloadable/rig"); });
}

}
