/*
 * Answers questions about the running game by reading its managers, and puts their state into
 * words for a run that is stuck. The questions build on each other: HasControl first asks
 * HasArrived, and IsCampaignOver first asks HasControl, so that managers are used only once the
 * earlier answer allows it. QuestStage gives the run its measure of progress. Describe goes from
 * what can be told in any scene to what needs a loaded world, and stops where the game has not got
 * that far.
 */
#include "playthrough/Situation.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "characters/states/CharacterStateDef.h"
#include "characters/states/CharacterStateResolver.h"
#include "combat/ai/CombatAIAgent.h"
#include "combat/damage/Targeting.h"
#include "engine/Engine.h"
#include "foundation/data/DataManager.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestEventNode.h"
#include "quests/QuestManager.h"
#include "support/ScreenPoints.h"
#include "ui/UIManager.h"
#include "ui/framework/UIElement.h"

namespace Brindlecove::Testing::Situation {

using namespace Engine;

// True also rules out a missing SceneManager, so callers may use its instance without a check of
// their own. It doesn't promise that the world is ready; HasControl asks for that separately.
bool HasArrived() {
    const Ref<SceneManager> scenes = SceneManager::Instance();
    return scenes && !scenes->IsLoading() && Scenes::ActiveName() != "Startup" && Scenes::ActiveName() != "TitleScreen";
}

bool HasControl() {
    if (!HasArrived() || !SceneManager::Instance()->IsWorldReady() || UIManager::Instance()->IsMenuOpen())
        return false;
    const CharacterInputManager& input = *CharacterInputManager::Instance();
    // All of these must hold at once. A time scale of zero counts as no control, even when no one
    // has locked or hidden the input.
    return input.playerCharacter && !input.playerCharacter->destroyed && !input.IsInputLocked() &&
           !input.IsInputHidden() && input.InputService()->Controls().PlayerCharacter().Enabled() && Time::Scale() > 0;
}

int QuestsCompleted() {
    return DataManager::Instance() ? Count(DataManager::Instance()->playerData.questsCompleted) : 0;
}

bool IsCampaignOver() {
    // Asking for control as well keeps the campaign from counting as over while the last quest's
    // ending still holds the input. It also comes first so that DataManager is read only in a
    // scene that is being played.
    return HasControl() && QuestsCompleted() == Count(DataManager::Instance()->quests);
}

std::string QuestStage() {
    const Ref<QuestManager> quests = QuestManager::Instance();
    if (!quests || !quests->currentQuest)
        return "";
    // The set sorts the names and drops duplicates, so the stage doesn't depend on the order in
    // which nodes became active. Quest Harbour with active nodes Talk and Fetch gives
    // "Harbour.Fetch.Talk". Run compares and hashes this text, so a change to its form changes the
    // checksums too.
    std::set<std::string> names;
    for (const Ref<QuestEventNode>& node : quests->activeQuestNodes) {
        // Nodes of other quests are left out, so progress in those alone doesn't make a new stage.
        if (node->Quest() == quests->currentQuest)
            names.insert(node->Name());
    }
    std::string stage = quests->currentQuest->Name();
    for (const std::string& name : names)
        stage += "." + name;
    return stage;
}

namespace {

/// Its states, its target and whether it could start an attack now.
std::string StatesOf(const Character& character) {
    std::string states;
    for (const auto& state : character.stateResolver->States())
        states += " " + state->id;
    // A character without a targeting component reads "none", just like one that has no target at
    // the moment.
    const Ref<Entity> target = character.targeting ? character.targeting->target : nullptr;
    states += "; target: " + (target ? target->Owner().Path() : std::string("none"));
    const bool mayAttack = character.canAttack && character.stateResolver->IsStateAllowed(CharacterStateIds::attack);
    return states + (mayAttack ? "; may attack" : "; may not attack");
}

// The first cast that fits decides the wording, so a quest node is tried before the general kinds
// and is shown with its quest. A null requester passes through every cast and ends as "a destroyed
// object".
std::string NameOf(const Ref<Object>& requester) {
    if (const Ref<QuestEventNode> node = requester.As<QuestEventNode>())
        return fmt::format("{}.{} (quest node)", node->Quest() ? node->Quest()->Name() : "?", node->Name());
    if (const Ref<Asset> asset = requester.As<Asset>())
        return asset->Name();
    if (const Ref<Component> component = requester.As<Component>())
        return fmt::format("{} on {}", TypeNameOf(typeid(*component)), component->Owner().Path());
    if (const Ref<SceneObject> object = requester.As<SceneObject>())
        return object->Path();
    return requester ? TypeNameOf(typeid(*requester)) : "a destroyed object";
}

std::string DescribeNodes() {
    const QuestManager& quests = *QuestManager::Instance();
    std::string text =
        fmt::format("\ncurrent quest: {}\nactive nodes:", quests.currentQuest ? quests.currentQuest->Name() : "none");
    for (const Ref<QuestEventNode>& node : quests.activeQuestNodes) {
        int running = 0;
        // A node without an entry has no routines, and is reported with 0 steps running. One that
        // is active but runs nothing is a useful hint when a quest stands still.
        if (const auto entry = quests.activeNodeCoroutines.find(node); entry != quests.activeNodeCoroutines.end())
            running = static_cast<int>(std::ranges::count_if(entry->second, &RoutineHandle::IsRunning));
        text += fmt::format("\n  {}.{} ({}): {} step{} running", node->Quest()->Name(), node->Name(),
                            TypeNameOf(typeid(*node)), running, running == 1 ? "" : "s");
        if (const std::string waiting = node->WaitingFor(); !waiting.empty())
            text += "; waits for " + waiting;
    }
    return text;
}

std::string DescribeRequests() {
    const CharacterInputManager& input = *CharacterInputManager::Instance();
    std::string text = fmt::format("\ninput locked: {}, hidden: {}; time scale: {}", input.IsInputLocked(),
                                   input.IsInputHidden(), Time::Scale());
    // Each requester is named, so that input that stays locked or hidden can be traced to whoever
    // still asks for it.
    for (const auto& requester : input.InputLockRequesters())
        text += "\n  lock requested by " + NameOf(requester);
    for (const auto& requester : input.InputHideRequesters())
        text += "\n  hide requested by " + NameOf(requester);
    return text;
}

std::string DescribeEnemies() {
    const EntityManager& entities = *EntityManager::Instance();
    std::string text = fmt::format("\n{} enemies; {} of {} attack slots held", Count(entities.enemies),
                                   Count(entities.attackingEnemies), entities.numMaxAttackingEnemies);
    for (const Ref<Character>& enemy : entities.enemies) {
        // The list can hold references to enemies that are gone. They are written down rather than
        // skipped, so that the lines agree with the count above.
        if (!enemy) {
            text += "\n  a destroyed enemy";
            continue;
        }
        const Vec2 position = enemy->Owner().Position2D();
        text += fmt::format("\n  {} at ({:.1f}, {:.1f}), health {}", enemy->Owner().Name(), position.x, position.y,
                            enemy->Stats() ? enemy->Stats()->Health() : 0);
        if (const Ref<CombatAIAgent> agent = enemy->GetComponent<CombatAIAgent>()) {
            text += fmt::format("; {}{}{}", EnumName(agent->State()), agent->IsOnStandy() ? ", on standby" : "",
                                Contains(entities.attackingEnemies, agent) ? ", holds a slot" : "");
        }
        // StatesOf puts a space before each state, which is why there is none after the colon.
        text += "; states:" + StatesOf(*enemy);
    }
    // Finds slots that the loop above can't show, because their holder is destroyed or no longer
    // in the list of enemies. If the heading says that 2 of 2 slots are held but only one listed
    // enemy holds one, the other turns up here.
    for (const Ref<CombatAIAgent>& agent : entities.attackingEnemies) {
        if (!agent || !Contains(entities.enemies, agent->GetComponent<Character>()))
            text += "\n  a slot is held by " + (agent ? agent->Owner().Path() : std::string("a destroyed enemy"));
    }
    return text;
}

}

std::string Describe() {
    std::string text = fmt::format("scene: {}\nselected: {}\npages:", Scenes::ActivePath(), SelectedName());
    for (const Ref<UI::Menus::UIElement>& page : FindComponents<UI::Menus::UIElement>())
        text += " " + page->Owner().Path();
    // DescribeNodes, DescribeRequests and DescribeEnemies use these instances without a check, so
    // all four must exist before any of them is called. Early in a launch the report ends with the
    // scene, the selection and the pages.
    const bool managersAreUp = SceneManager::Instance() && QuestManager::Instance() &&
                               CharacterInputManager::Instance() && EntityManager::Instance();
    if (!managersAreUp)
        return text;
    // Also on the way between scenes, where a stop is as likely.
    text += fmt::format("\nscene change under way: {}", SceneManager::Instance()->IsLoading());
    text += DescribeNodes() + DescribeRequests();
    // Characters are described only in a scene that has been reached; during a load or on the
    // title screen the report ends here.
    if (!HasArrived())
        return text;

    const CharacterInputManager& input = *CharacterInputManager::Instance();
    if (input.playerCharacter) {
        const Character& player = *input.playerCharacter;
        const Vec2 position = player.Owner().Position2D();
        text += fmt::format("\nplayer at ({:.1f}, {:.1f})", position.x, position.y);
        if (const Ref<EntityStats> stats = player.Stats())
            text += fmt::format(", health {}", stats->Health());
        text += "; states:" + StatesOf(player);
    }
    const SceneManager& scenes = *SceneManager::Instance();
    text += fmt::format("\nin combat: {}", scenes.isInCombat);
    return text + DescribeEnemies();
}

}
