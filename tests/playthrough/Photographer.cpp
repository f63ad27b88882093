/*
 * Works out after each frame which subjects are on screen, and takes a screenshot when the number
 * of frames a subject has been seen for equals one of its moments. SubjectsOnScreen builds that
 * list afresh each time, while the sittings carry the counts from one call to the next. A subject
 * that leaves after a picture is closed for good; one that leaves before its first picture is
 * forgotten and may start again.
 */
#include "playthrough/Photographer.h"

#include "combat/boss/BossAttack.h"
#include "combat/boss/BossBody.h"
#include "foundation/definitions/CharacterDef.h"
#include "foundation/scenes/SceneManager.h"
#include "playthrough/Situation.h"
#include "quests/comics/ComicCutsceneSystem.h"
#include "quests/dialogue/DialogueSystem.h"
#include "support/players/minigames/MinigamePlayer.h"
#include "ui/UIManager.h"
#include "ui/framework/UIElement.h"

#include "engine/content/Template.h"
#include "engine/ui/controls/Button.h"

namespace Brindlecove::Testing {

using namespace Engine;

namespace {

/// From a subject's name to the frames of its stay at which it is photographed.
using Subjects = std::map<std::string, std::vector<int>>;

// Moments count from 1, the first frame on which a subject is seen. Each picture of a subject has
// the same file name, so the one from the last moment reached is the one that stays.
const std::vector<int> soon{16, 28, 60};
const std::vector<int> later{30, 60, 120, 240};

void AddBoss(Subjects& subjects) {
    const Ref<BossBody> boss = FindComponent<BossBody>();
    if (!boss)
        return;
    subjects[fmt::format("boss-{}", EnumName(boss->state))] = {5, 30, 90};
    for (const Ref<BossAttack>& attack : FindComponents<BossAttack>()) {
        // The name comes from the attack's dynamic type, so each kind of attack is a subject of
        // its own. Its first moment is 1, so that even an attack lasting one frame gets a picture.
        if (attack->IsRunning() && attack->State() == BossAttackState::Attack)
            subjects[fmt::format("boss-{}", TypeNameOf(typeid(*attack.Get())))] = {1, 12, 60};
    }
}

void AddStory(Subjects& subjects) {
    const UIManager& ui = *UIManager::Instance();
    if (const ComicCutsceneSystem& comic = *ui.comicCutsceneSystem; comic.btnContinue->ActiveInHierarchy()) {
        const Ref<Template> page = comic.currentCutscenePrefabs.at(comic.currentCutsceneIndex);
        // A page at Templates/Comics/Intro/One becomes "comic-Intro/One"; Watch replaces the slash
        // when it names the file.
        subjects["comic-" + std::filesystem::path(page->Path()).lexically_relative("Templates/Comics").string()] = soon;
    }
    const DialogueSystem& dialogue = *ui.dialogueSystem;
    if (dialogue.HasChoices())
        subjects["dialogue-choices"] = later;
    else if (dialogue.confirmationButton->Owner().ActiveInHierarchy() && dialogue.speaker)
        subjects["dialogue-" + dialogue.speaker->Name()] = soon;
}

Subjects SubjectsOnScreen() {
    Subjects subjects;
    const std::string scene = Scenes::ActiveName();
    for (const Ref<UI::Menus::UIElement>& page : FindComponents<UI::Menus::UIElement>())
        subjects[fmt::format("page-{}-{}", page->Owner().Parent()->Name(), page->Owner().Name())] = soon;
    // The order matters: HasArrived is false without a SceneManager, so the branches below can use
    // its instance. While any scene other than these two is loading, only the pages found above
    // are subjects.
    if (!Situation::HasArrived()) {
        if (scene == "TitleScreen" || scene == "Startup")
            subjects["scene-" + scene] = {10, 28};
    } else if (MinigamePlayer::IsMinigameRunning()) {
        subjects["minigame-" + scene + "-start"] = {10};
        subjects["minigame-" + scene + "-middle"] = {120, 300, 600};
    } else if (SceneManager::Instance()->GetCurrentSceneType() == SceneType::Minigame) {
        subjects["minigame-" + scene + "-ending"] = {100};
    } else if (!SceneManager::Instance()->IsWorldReady()) {
        subjects["scene-" + scene] = {10};
    } else {
        if (Situation::HasControl())
            subjects[(SceneManager::Instance()->isInCombat ? "fight-" : "region-") + scene] = later;
        AddStory(subjects);
        AddBoss(subjects);
    }
    return subjects;
}

}

Photographer::Photographer(std::filesystem::path folder) : folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
}

void Photographer::Watch(HeadlessGame& game) {
    const Subjects subjects = SubjectsOnScreen();
    // With moments 16, 28 and 60, a subject that leaves after 10 frames is dropped and counts from
    // 1 when it returns. One that leaves after 20 has its picture from frame 16, so it stays in
    // the map and is marked over below.
    std::erase_if(sittings, [&subjects](const auto& entry) {
        return !entry.second.hasPicture && !subjects.contains(entry.first);
    });
    for (auto& [name, sitting] : sittings)
        sitting.isOver = sitting.isOver || !subjects.contains(name);

    for (const auto& [name, moments] : subjects) {
        Sitting& sitting = sittings[name];
        // The count goes up by one per call and must equal a moment exactly, so Watch has to run
        // once for each frame.
        if (sitting.isOver || !Contains(moments, ++sitting.frames))
            continue;
        std::string file = name + ".png";
        std::ranges::replace(file, '/', '-');
        game.Screenshot(folder / file);
        sitting.hasPicture = true;
    }
}

}
