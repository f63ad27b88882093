/*
 * Enters the minigames' types in the engine's type registry, all from one function. The includes
 * bring in the class declarations, and the Add calls name the classes as template arguments.
 * Nothing is kept here: each entry goes to the registry that the caller passes in. Headers and
 * entries don't pair off one to one, since a header may declare several registered classes.
 */
#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "minigames/alchemy/AlchemyBellow.h"
#include "minigames/alchemy/AlchemyCaudronLiquid.h"
#include "minigames/alchemy/AlchemyConfig.h"
#include "minigames/alchemy/AlchemyHelpSystem.h"
#include "minigames/alchemy/AlchemyIngredientBar.h"
#include "minigames/alchemy/AlchemyIngredientPotion.h"
#include "minigames/alchemy/AlchemyItem_Spoon.h"
#include "minigames/alchemy/AlchemyManager.h"
#include "minigames/alchemy/AlchemyTemperaturePointer.h"
#include "minigames/astrolabe/AstrolabeAudio.h"
#include "minigames/astrolabe/AstrolabeConfig.h"
#include "minigames/astrolabe/AstrolabeController.h"
#include "minigames/astrolabe/AstrolabeGameManager.h"
#include "minigames/astrolabe/AstrolabeGoal.h"
#include "minigames/astrolabe/AstrolabeHelpSystem.h"
#include "minigames/astrolabe/AstrolabeRotate.h"
#include "minigames/astrolabe/AstrolabeStar.h"
#include "minigames/astrolabe/AstrolabeUI.h"
#include "minigames/framework/MinigameDef.h"
#include "minigames/framework/MinigameEndingController.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/help/HintGraphics.h"
#include "minigames/help/MinigameHelpAction.h"
#include "minigames/help/MinigameHelpManager.h"
#include "minigames/help/MinigameKeysHint.h"
#include "minigames/hoverboard/HoverboardAudio.h"
#include "minigames/hoverboard/HoverboardConfig.h"
#include "minigames/hoverboard/HoverboardGround.h"
#include "minigames/hoverboard/HoverboardInterface.h"
#include "minigames/hoverboard/HoverboardManager.h"
#include "minigames/hoverboard/HoverboardObstacle.h"
#include "minigames/hoverboard/HoverboardObstacleGenerate.h"
#include "minigames/hoverboard/HoverboardPlayerController.h"
#include "minigames/hoverboard/HoverboardView.h"
#include "minigames/lighttrapping/LTrappingAnimalController.h"
#include "minigames/lighttrapping/LTrappingAudio.h"
#include "minigames/lighttrapping/LTrappingCreateLight.h"
#include "minigames/lighttrapping/LTrappingExitMaze.h"
#include "minigames/lighttrapping/LTrappingFlashlightHUD.h"
#include "minigames/lighttrapping/LTrappingHelpSystem.h"
#include "minigames/lighttrapping/LTrappingLightPlaces.h"
#include "minigames/lighttrapping/LTrappingLightSpot.h"
#include "minigames/lighttrapping/LTrappingManager.h"
#include "minigames/lighttrapping/LTrappingUiControll.h"
#include "minigames/lighttrapping/maze/LTrappingMazeGenerator.h"
#include "minigames/lighttrapping/maze/LTrappingMazeGrid.h"
#include "minigames/lighttrapping/maze/LTrappingMazeRoom.h"
#include "minigames/lighttrapping/maze/ShadowCaster2DTileMap.h"
#include "minigames/medicine/MedicineAudio.h"
#include "minigames/medicine/MedicineConfig.h"
#include "minigames/medicine/MedicineFinalContainer.h"
#include "minigames/medicine/MedicineGameManager.h"
#include "minigames/medicine/MedicineHelpSystem.h"
#include "minigames/medicine/MedicineIngredient.h"
#include "minigames/medicine/MedicinePageRecipe.h"
#include "minigames/medicine/MedicineTableMix.h"
#include "minigames/puzzle/PuzzleOderAudio.h"
#include "minigames/puzzle/PuzzleOrderConfig.h"
#include "minigames/puzzle/PuzzleOrderHelpSystem.h"
#include "minigames/puzzle/PuzzleOrderManager.h"
#include "minigames/puzzle/PuzzleOrderPiece.h"
#include "minigames/riddlebook/RBookAudio.h"
#include "minigames/riddlebook/RBookConfig.h"
#include "minigames/riddlebook/RBookDecor.h"
#include "minigames/riddlebook/RBookGlobe.h"
#include "minigames/riddlebook/RBookGoalController.h"
#include "minigames/riddlebook/RBookHologramPointsPlacer.h"
#include "minigames/riddlebook/RBookInterface.h"
#include "minigames/riddlebook/RBookManager.h"
#include "minigames/riddlebook/RBookObstacleController.h"
#include "minigames/riddlebook/RBookPlayerColliderControl.h"
#include "minigames/riddlebook/RBookPlayerContoller.h"

namespace Brindlecove {

// A new minigame class needs its declaration included above and its name in one of these lists. A
// misspelt or undeclared name stops the build, but a class left out of the lists compiles without
// complaint, so check here when adding one. AlchemyConfig.h shows how one header can feed several
// entries: it declares AlchemyConfig, AlchemyConfigDef and AlchemyRecipeDef.
void RegisterMinigameTypes(Engine::TypeRegistry& types) {
    // In the order of the folders.
    types.Add<AlchemyBellow, AlchemyCaudronLiquid, AlchemyConfig, AlchemyConfigDef, AlchemyHelpSystem,
              AlchemyIngredientBar, AlchemyIngredientPotion, AlchemyItem_Spoon, AlchemyManager, AlchemyRecipeDef,
              AlchemyTemperaturePointer>();
    // The astrolabe's nine classes are spread over two calls, one class for each of its nine
    // headers.
    types.Add<AstrolabeAudio, AstrolabeConfig, AstrolabeController, AstrolabeGameManager, AstrolabeGoal>();
    types.Add<AstrolabeHelpSystem, AstrolabeRotate, AstrolabeStar, AstrolabeUI>();
    // MinigameConfig, the base of AlchemyConfig, has no entry in this function; the configs of the
    // single games are entered with their own folders.
    types.Add<MinigameDef, MinigameEndingController, MinigameManager>();
    // MinigameHelpHand and MiniganeHelpHand differ by one letter and are separate entries, so
    // neither is a repeat that can be dropped.
    types.Add<MinigameHelpAction, MinigameHelpHand, MinigameHelpJoystick, MinigameHelpManager, MiniganeHelpHand>();
    types.Add<MinigameKeysHint>();
    // Fourteen entries stand against nine hoverboard headers. HBGetSize and HoverBoardCameraFollow
    // depart from the prefix of the others, so a search for "Hoverboard" that heeds case misses
    // them.
    types.Add<HBGetSize, HoverBoardCameraFollow, HoverboardAudio, HoverboardConfig, HoverboardGroundController,
              HoverboardHelpSystem, HoverboardLane, HoverboardManager, HoverboardObstacle, HoverboardObstacleGenerate,
              HoverboardParallax, HoverboardPlayerController, HoverboardProgressUI, HoverboardSpawnGroundController>();
    // LTrappingConfig and LTrappingExitLight have no header of their own name among the includes.
    types.Add<LTrappingAnimalController, LTrappingAudio, LTrappingConfig, LTrappingCreateLight, LTrappingExitLight>();
    types.Add<LTrappingExitMaze, LTrappingFlashlightHUD, LTrappingHelpSystem, LTrappingLightSpot, LTrappingManager>();
    types.Add<LTrappingLightPlaces>();
    // These come from the maze subfolder. ShadowCaster2DTileMap lives there too but is entered
    // with the next call.
    types.Add<LTrappingMazeGenerator, LTrappingMazeGrid, LTrappingMazeRoom, LTrappingMazeRoomChildren>();
    types.Add<LTrappingUiControll, ShadowCaster2DTileMap>();
    types.Add<MedicineAudio, MedicineConfig, MedicineFinalContainer, MedicineGameManager, MedicineHelpSystem,
              MedicineIngredient, MedicinePageRecipe, MedicineRecipeDef, MedicineTableMix>();
    // The spelling PuzzleOderAudio matches its header; the entry has to follow the class name
    // exactly, so rename both together.
    types.Add<PuzzleOderAudio, PuzzleOrderConfig, PuzzleOrderHelpSystem, PuzzleOrderManager, PuzzleOrderPiece>();
    // Sixteen entries stand against eleven headers. RBookDecor.h and RBookInterface.h match no
    // entry by name, yet don't drop them as unused without checking: entries such as
    // RBookBillboard and RBookGoalCounter have no header named after them.
    types
        .Add<RBookAudio, RBookBillboard, RBookCardsPicture, RBookConfig, RBookConfigDef, RBookGlobe,
             RBookGoalController, RBookGoalCounter, RBookHelpSystem, RBookHologramPointsPlacer, RBookHologramPulsation,
             RBookManager, RBookObstacleController, RBookPlayerColliderControl, RBookPlayerContoller, RBookSizePoint>();
}

}
