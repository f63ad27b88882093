/*
 * Lists the quests of the selected level and picks the one to travel for. Selecting a level button
 * rebuilds the entries, and from them come the thumbnail, `TargetQuest` and whether the confirm
 * button responds. Confirming locks the page and raises `ConfirmEvent` with that quest.
 */
#include "ui/levels/LevelSelectionPage.h"

#include "characters/CharacterInputManager.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "quests/QuestGraph.h"
#include "ui/levels/QuestUIEntry.h"
#include "ui/widgets/LevelButton.h"

namespace Brindlecove::UI::Menus {

using namespace Engine;

namespace {

// The first unlocked quest that is not completed wins, in list order; failing that, the last
// completed one. Completed, locked, unlocked gives the third; completed, completed, locked gives
// the second. With nothing but locked quests, or none, the result is null.
Ref<QuestGraph> ChooseTarget(const std::vector<Ref<QuestUIEntry>>& entries) {
    Ref<QuestGraph> lastCompleted;
    for (const Ref<QuestUIEntry>& entry : entries) {
        if (entry->IsCompleted)
            lastCompleted = entry->Quest();
        else if (entry->IsUnlocked)
            return entry->Quest();
    }
    return lastCompleted;
}

// Side quests do not count, so a level with only side quests, or with no quests at all, passes as
// completed.
bool AreMainQuestsCompleted(const std::vector<Ref<QuestUIEntry>>& entries) {
    return std::ranges::all_of(entries,
                               [](const auto& entry) { return entry->IsCompleted || entry->Quest()->isSideQuest; });
}

}

void LevelSelectionPage::Describe(Fields& fields) {
    UIElement::Describe(fields);
    fields("_exitButton", _exitButton);
    fields("_confirmButton", _confirmButton);
    fields("_questUIEntryPrefab", _questUIEntryPrefab);
    fields("_mainQuestRoot", _mainQuestRoot);
    fields("_sideQuestRoot", _sideQuestRoot);
    fields("_levelThumbnail", _levelThumbnail);
    fields("_characterName", _characterName);
    fields("_levelButtons", _levelButtons);
    fields.Operation("OnConfirmButton", this, &LevelSelectionPage::OnConfirmButton);
}

void LevelSelectionPage::Validate(Validator& validator) const {
    // `CreateQuestEntries` uses the component of each new entry without a check, so the prefab has
    // to carry it.
    validator.Require(_questUIEntryPrefab && _questUIEntryPrefab->GetComponent<QuestUIEntry>(),
                      "_questUIEntryPrefab must carry a QuestUIEntry");
    validator.Require(!_levelButtons.empty() && !Contains(_levelButtons, nullptr), "a level button is missing");
}

void LevelSelectionPage::SetButtonIcons(const Services::UIButtonIconSet& icons) {
    _exitButton->GetImage()->SetSprite(icons.Cancel().secondary);
}

void LevelSelectionPage::OnActivated() {
    for (const Ref<LevelButton>& button : _levelButtons) {
        button->SelectEvent.Add(this, &LevelSelectionPage::OnLevelSelect);
        button->SubmitEvent.Add(this, &LevelSelectionPage::OnLevelButtonSubmit);
    }
}

void LevelSelectionPage::OnDeactivated() {
    for (const Ref<LevelButton>& button : _levelButtons) {
        button->SelectEvent.RemoveAll(this);
        button->SubmitEvent.RemoveAll(this);
    }
}

void LevelSelectionPage::Show() {
    UIElement::Show();
    // Switched off before a button is selected below, since `OnLevelSelect` may switch it on again
    // for the level's target.
    _confirmButton->SetInteractable(false);
    // Searches from the end: with the first three of five buttons unlocked, the third is selected.
    // With none unlocked, the selection stays as it was.
    const auto furthest = std::find_if(_levelButtons.rbegin(), _levelButtons.rend(),
                                       [](const Ref<LevelButton>& button) { return button->IsUnlocked(); });
    if (furthest != _levelButtons.rend())
        EventSystem::Current().SetSelected((*furthest)->Owner());
}

void LevelSelectionPage::OnLevelSelect(const Ref<LevelDef>& level) {
    _characterName->SetText(level->characterName);
    ClearQuests();
    // The entries have to exist before the next lines, which read the completed and unlocked
    // states from them and not from the quests.
    const std::vector<Ref<QuestUIEntry>> entries = CreateQuestEntries(DataManager::Instance()->GetLevelQuests(level));
    _levelThumbnail->SetSprite(AreMainQuestsCompleted(entries) ? level->completeSprite : level->incompleteSprite);
    TargetQuest = ChooseTarget(entries);
    _confirmButton->SetInteractable(static_cast<bool>(TargetQuest));
}

void LevelSelectionPage::OnLevelButtonSubmit(const Ref<LevelDef>&) {
    const Services::PlayerControlsInputService& input = *CharacterInputManager::FindInputService();
    // With a gamepad or keyboard, submitting a level confirms it at once. With another device the
    // press only chooses the level, and the confirm button does the rest.
    if (input.CurrentDeviceIs<Gamepad>() || input.CurrentDeviceIs<Keyboard>())
        OnConfirmButton();
}

void LevelSelectionPage::OnConfirmButton() {
    // A submitted level button gets here without the confirm button, so its being switched off
    // does not rule out a missing target.
    if (!TargetQuest)
        return;
    AudioManager::Instance()->Play("sfx-ui-buttonconf");
    // Locked before the event goes out, so that a second press cannot confirm again while the
    // first is being handled.
    GetCanvasGroup()->SetInteractable(false);
    ConfirmEvent.Raise(TargetQuest);
}

std::vector<Ref<QuestUIEntry>> LevelSelectionPage::CreateQuestEntries(const std::vector<Ref<QuestGraph>>& quests) {
    std::vector<Ref<QuestUIEntry>> entries;
    for (const Ref<QuestGraph>& quest : quests) {
        SceneObject& list = (quest->isSideQuest ? _sideQuestRoot : _mainQuestRoot)->Owner();
        // `emplace_back` returns the entry just added, which gets its quest at once, before
        // `OnLevelSelect` reads its state.
        entries.emplace_back(Instantiate(_questUIEntryPrefab, list)->GetComponent<QuestUIEntry>())->SetQuest(quest);
    }
    return entries;
}

void LevelSelectionPage::ClearQuests() {
    for (const Ref<RectTransform>& list : {_mainQuestRoot, _sideQuestRoot}) {
        // At once, or the old lines would share a frame with the new ones.
        for (const Ref<SceneObject>& entry : list->Owner().Children())
            DestroyNow(entry);
    }
}

}
