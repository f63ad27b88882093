/*
 * Turns a quest's standing in the quest manager into the text, colour and two flags of one list
 * line. The result is a snapshot: later progress shows only after another SetQuest.
 */
#include "ui/levels/QuestUIEntry.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "quests/QuestManager.h"

namespace Brindlecove::UI {

using namespace Engine;

void QuestUIEntry::Describe(Fields& fields) {
    fields("_text", _text);
    fields("_completedColor", _completedColor);
    fields("_lockedColor", _lockedColor);
    fields("_normalColor", _normalColor);
}

void QuestUIEntry::SetQuest(const Ref<QuestGraph>& quest) {
    _quest = quest;
    _text->SetText(quest->displayName);
    // These defaults stand when there is no quest manager; the text then keeps its former colour.
    IsCompleted = false;
    IsUnlocked = true;

    const Ref<QuestManager> quests = QuestManager::Instance();
    if (!quests)
        return;
    // Completion is tested first, so a finished quest is not checked for being locked.
    if (quests->IsQuestCompleted(quest)) {
        _text->SetColor(_completedColor);
        IsCompleted = true;
    } else if (quests->IsQuestUnlocked(quest)) {
        _text->SetColor(_normalColor);
    } else {
        _text->SetText("???");
        _text->SetColor(_lockedColor);
        IsUnlocked = false;
    }
}

}
