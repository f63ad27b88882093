/*
 * Registers the quest types in the type registry, group by group, and sets up two name sets,
 * "quest" and "state". The quest names are those found in the quest folder, while the state names
 * are gathered by loading the presets and quests and looking inside them. MakingAState goes with
 * the second set and words the advice for a state name that is not in it.
 */
#include "app/GameTypes.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "foundation/saves/SerializablePlayerData.h"
#include "quests/GameKickoff.h"
#include "quests/ObjectiveTrigger.h"
#include "quests/QuestManager.h"
#include "quests/comics/ComicCutsceneSystem.h"
#include "quests/comics/ComicPlayerFigure.h"
#include "quests/comics/CutsceneUnit.h"
#include "quests/dialogue/DialogueSystem.h"
#include "quests/nodes/flow/Conditions.h"
#include "quests/nodes/flow/FlowNodes.h"
#include "quests/nodes/objectives/CombatObjectives.h"
#include "quests/nodes/objectives/Minigame.h"
#include "quests/nodes/objectives/PlaceObjectives.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "quests/nodes/presentation/CastNodes.h"
#include "quests/nodes/presentation/CutsceneNode.h"
#include "quests/nodes/presentation/DialogueEventNode.h"
#include "quests/nodes/presentation/SoundNodes.h"
#include "quests/nodes/presentation/StageNodes.h"
#include "quests/nodes/rewards/PopupNodes.h"
#include "quests/nodes/rewards/ResourceNodes.h"
#include "quests/nodes/world/CharacterNodes.h"
#include "quests/nodes/world/PartyNodes.h"
#include "quests/nodes/world/WorldNodes.h"
#include "quests/pointers/ObjectivePointer.h"

namespace Brindlecove {

namespace {

/// The world states that a quest adds or a new game starts with.
std::set<std::string> WorldStates() {
    // A set drops duplicates and sorts, so a state that a preset holds and two quests add is
    // listed once, in alphabetical order.
    std::set<std::string> states;
    for (const auto& preset : Engine::Content::LoadAll<PlayerDataPreset>("Assets/Presets"))
        states.insert(preset->data.worldPermanentStates.begin(), preset->data.worldPermanentStates.end());
    // Only AddSceneState nodes count here. A state that quests merely remove or ask for does not
    // become known through that, so a misspelt name in such a node is not taken for a real one.
    for (const auto& quest : Engine::Content::LoadAll<QuestGraph>("Assets/Quests")) {
        for (const auto& node : quest->Nodes()) {
            if (const auto adder = node.As<AddSceneState>())
                states.insert(adder->stateTag);
        }
    }
    return states;
}

std::string MakingAState(const std::string& missing) {
    std::string known;
    // The separator is empty while nothing has been written yet: the states a and b become "a",
    // "b", with no comma in front. With no states at all the text stays empty, and the message
    // says none.
    for (const std::string& state : WorldStates())
        known += fmt::format("{}\"{}\"", known.empty() ? "" : ", ", state);
    // Doubled braces print as single ones and only the plain pairs are filled in, so a missing
    // state bridgeOpen yields a node that can be pasted into a quest: {"type": "AddSceneState",
    // "stateTag": "bridgeOpen"}.
    return fmt::format("a quest makes it with a node {{\"type\": \"AddSceneState\", \"stateTag\": \"{}\"}} "
                       "(\"isPermanent\": true keeps it in saved games), or a new game starts with it when it is in "
                       "\"worldPermanentStates\" of Assets/Presets/Default.json; the states made so far are {}",
                       missing, known.empty() ? "none" : known);
}

}

void RegisterQuestTypes(Engine::TypeRegistry& types) {
    types.AddNameSet("quest", [] { return Engine::Content::NamesIn("Assets/Quests"); });
    // Both functions are handed over uncalled: the first supplies the names, the second receives
    // the name that was not found.
    types.AddNameSet("state", WorldStates, MakingAState);

    // In the order of the folders.
    types.Add<GameKickoff, ObjectiveTrigger, QuestGraph, QuestManager>();
    types.Add<HasCompletedQuests, HasItem, HasSkill>();
    types.Add<CommentNode, DeactivateNode, RandomFlow, Brindlecove::Repeat, RequestEmailSignup, SaveProgress,
              WaitSeconds>();
    types.Add<ArriveAt, DefeatBoss, DefeatEnemies, InteractWith, Minigame, QuestStart, UseItem, UseSkill>();
    types.Add<CutsceneNode, DialogueEventNode, PlayMusic, PlaySound, StopMusic>();
    types.Add<SetAsSilhouette, SetCharacterLookDirection, SetCharacterState, SetIgnoreSpeaker>();
    types.Add<CreateFX, DeliveryDroneEvent, SetCameraFocus, ShakeCamera>();
    types.Add<GiveDeployableItem, GiveGold, GiveResourceItem, QuestEnd, SkillUnlock, TakeResourceItems>();
    types.Add<AddCharacterMap, AddCharacterState, MoveCharacterToPosition, RemoveCharacterMap, RemoveCharacterState>();
    types.Add<ExpandParty, JoinParty, LeaveParty, RetractParty>();
    types.Add<AddSceneState, RemoveSceneState, RemoveTempSceneState, SetCombatAIStandby, SetPlayerLight>();
    types.Add<LevelUnlock, SetStartingRegion, TeleportToPosition, UnlockQuest>();
    types.Add<ObjectivePointer>();
    types.Add<ComicCutsceneSystem, ComicPlayerFigure, CutsceneUnit>();
    types.Add<DialogueSystem, TypeWriterText>();
}

}
