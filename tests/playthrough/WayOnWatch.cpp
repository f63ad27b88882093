/*
 * Compares the arrows in the scene with the objective banner, and remembers mismatches that
 * outlast a short grace time. Look describes the present lack in a text, or leaves it empty, and
 * counts frames for as long as that text stays the same; Require turns the remembered texts into
 * one exception. The text is the identity of a lack, so another node or region starts a new count.
 */
#include "playthrough/WayOnWatch.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "playthrough/Situation.h"
#include "quests/IWorldPosition.h"
#include "quests/ObjectiveEventNode.h"
#include "quests/QuestGraph.h"
#include "quests/QuestManager.h"
#include "quests/nodes/objectives/QuestStart.h"
#include "quests/pointers/ObjectivePointer.h"
#include "support/ScreenPoints.h"
#include "ui/notifications/Banners.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

/// The banner fades in over a few frames, and the arrows are rebuilt between a node's exit and the next one's entry.
constexpr int lastingFrames = 45;
/// Every step of a main quest is led in words and by an arrow; side quests wait to be found.
bool IsWatched(const QuestGraph& quest) {
    return !quest.isSideQuest;
}

bool ObjectiveIsWorded() {
    const Ref<SceneObject> banner = FindOnScreen("Controls/Objective");
    // Alpha above zero is enough, so a banner that is still fading in already counts as worded.
    if (!banner || CanvasGroup::StateOf(*banner).alpha <= 0)
        return false;
    const auto& objective = *banner->GetComponent<UI::ObjectiveNotification>();
    return !objective.Title()->GetText().empty() && !objective.Description()->GetText().empty();
}

bool IsSideQuestStart(const QuestEventNode& node) {
    return dynamic_cast<const QuestStart*>(&node) && node.Quest()->isSideQuest;
}

/// A place of the quest under way that lies in this level, which an arrow should point at.
Ref<QuestEventNode> PlaceMeant() {
    const QuestManager& quests = *QuestManager::Instance();
    const SceneManager& scenes = *SceneManager::Instance();
    for (const Ref<QuestEventNode>& node : quests.activeQuestNodes) {
        // The cast to a place has to succeed before its region is read, so its test comes first in
        // the condition.
        const auto place = node.As<IWorldPosition>();
        if (place && node.As<ObjectiveEventNode>() && node->Quest() == quests.currentQuest &&
            IsWatched(*node->Quest()) && Contains(scenes.currentLevel->regions, place->GetRegionDef()))
            return node;
    }
    return nullptr;
}

}

void WayOnWatch::Look() {
    std::string now;
    // Without control or in combat `now` stays empty, which resets the count below: 30 frames of a
    // lack, a pause and 30 more are not recorded.
    if (Situation::HasControl() && !SceneManager::Instance()->isInCombat) {
        const auto pointers = FindComponents<ObjectivePointer>();
        const auto led = FirstWhere(pointers, [](const Ref<ObjectivePointer>& pointer) {
            return pointer->nodeReference && IsWatched(*pointer->nodeReference->Quest()) &&
                   !IsSideQuestStart(*pointer->nodeReference);
        });
        const Ref<QuestEventNode> meant = PlaceMeant();
        const std::string region = SceneManager::Instance()->currentRegion->Name();
        // The two lacks exclude each other: the first needs a pointer, the second needs none at
        // all, so even a side quest's arrow keeps the second quiet.
        if (led && !ObjectiveIsWorded())
            now = fmt::format("an arrow to {} {} without words, in {}", led->nodeReference->Quest()->Name(),
                              led->nodeReference->Name(), region);
        else if (meant && pointers.empty())
            now = fmt::format("the words of {} {} without an arrow, in {}", meant->Quest()->Name(), meant->Name(),
                              region);
    }
    if (now != lack) {
        lack = now;
        framesLacking = 0;
    }
    // The frame that brings a new lack counts as 1, so the 45th in a row records it. The maximum
    // keeps the longest stretch: 90 frames followed later by 50 stay 90.
    if (!lack.empty() && ++framesLacking >= lastingFrames)
        lasted[lack] = std::max(lasted[lack], framesLacking);
}

void WayOnWatch::Require() const {
    if (lasted.empty())
        return;
    std::string lacks;
    // At a target rate of 60, for example, 90 frames read as 1.5 s.
    for (const auto& [where, frames] : lasted)
        lacks += fmt::format("\n  {} ({:.1f} s)", where, static_cast<float>(frames) / Time::TargetFrameRate());
    throw std::runtime_error("the way on was shown by half:" + lacks);
}

}
