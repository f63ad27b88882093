#include "playthrough/Situation.h"

#include "characters/CharacterInputManager.h"
#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "characters/entities/EntityStats.h"
#include "characters/states/CharacterStateDef.h"
#include "characters/states/CharacterStateResolver.h"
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

bool HasArrived() {
    const Ref<SceneManager> scenes = SceneManager::Instance();
    return scenes && !scenes->IsLoading() && Scenes::ActiveName() != "Startup" && Scenes::ActiveName() != "TitleScreen";
}

bool HasControl() {
    if (!HasArrived() || !SceneManager::Instance()->IsWorldReady() || UIManager::Instance()->IsMenuOpen())
        return false;
    const CharacterInputManager& input = *CharacterInputManager::Instance();
    return input.playerCharacter && !input.playerCharacter->destroyed && !input.IsInputLocked() &&
           !input.IsInputHidden() && input.InputService()->Controls().PlayerCharacter().Enabled() && Time::Scale() > 0;
}

int QuestsCompleted() {
    return DataManager::Instance() ? Count(DataManager::Instance()->playerData.questsCompleted) : 0;
}

bool IsCampaignOver() {
    return HasControl() && QuestsCompleted() == Count(DataManager::Instance()->quests);
}

std::string QuestStage() {
    const Ref<QuestManager> quests = QuestManager::Instance();
    if (!quests || !quests->currentQuest)
        return "";
    std::set<std::string> names;
    for (const Ref<QuestEventNode>& node : quests->activeQuestNodes) {
        if (node->Quest() == quests->currentQuest)
            names.insert(node->Name());
    }
    std::string stage = quests->currentQuest->Name();
    for (const std::string& name : names)
        stage += "." + name;
    return stage;
}

std::string Describe() {
    std::string text = fmt::format("scene: {}\nselected: {}\npages:", Scenes::ActivePath(), SelectedName());
    for (const Ref<UI::Menus::UIElement>& page : FindComponents<UI::Menus::UIElement>())
        text += " " + page->Owner().Path();
    if (!HasArrived())
        return text;

    text += "\nactive nodes:";
    for (const Ref<QuestEventNode>& node : QuestManager::Instance()->activeQuestNodes)
        text += fmt::format(" {}.{}", node->Quest()->Name(), node->Name());
    const CharacterInputManager& input = *CharacterInputManager::Instance();
    text += fmt::format("\ninput locked: {}, hidden: {}; time scale: {}", input.IsInputLocked(), input.IsInputHidden(),
                        Time::Scale());
    if (input.playerCharacter) {
        const Vec2 position = input.playerCharacter->Owner().Position2D();
        text += fmt::format("\nplayer at ({:.1f}, {:.1f}), {} enemies", position.x, position.y,
                            Count(EntityManager::Instance()->enemies));
        if (const Ref<EntityStats> stats = input.playerCharacter->Stats())
            text += fmt::format("; health {}", stats->Health());
        text += "; states:";
        for (const auto& state : input.playerCharacter->stateResolver->States())
            text += " " + state->id;
    }
    return text;
}

}
