/*
 * Fades in the children of a page one by one, each with its sound. OnCreated hides them and gives
 * each an opacity tween, RunCutscene starts the tweens in order with a wait after each, and
 * OnLateFrame passes a panel's opacity on to what lies inside it. Tweens and sounds are matched by
 * position, so the order of the children decides both.
 */
#include "quests/comics/CutsceneUnit.h"

#include "characters/animation/Tween2D.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/data/DataManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr std::string_view audioTag = "comicAudio";
constexpr std::string_view voicePlaceholder = "{playerVoice}";
constexpr float fadeSeconds = 0.5f;
constexpr float closingPause = 0.3f;

}

void CutsceneUnit::Describe(Fields& fields) {
    fields("revealAudios", revealAudios);
    fields("revealInterval", revealInterval);
    fields("syncAudio", syncAudio);
}

void CutsceneUnit::Validate(Validator& validator) const {
    // Sounds are played by panel index, so an entry beyond the last panel would never be heard.
    // Fewer entries are fine; the remaining panels are silent.
    validator.Require(Count(revealAudios) <= Owner().ChildCount(),
                      "revealAudios has more entries than the page has panels");
    for (const std::string& clip : revealAudios) {
        // The voice sets are not known here; the voice tool makes a clip for each.
        if (!clip.empty() && clip.find(voicePlaceholder) == clip.npos)
            validator.RequireName("sound", clip);
    }
}

void CutsceneUnit::OnCreated() {
    Owner().SetLocalScale(Vec3(1));
    for (const Ref<SceneObject>& panel : Owner().Children()) {
        if (const Ref<Image> image = panel->GetComponent<Image>()) {
            image->SetColor({1, 1, 1, 0});
            // The panel's colour does not reach its children, so each gets a group of its own for
            // OnLateFrame to drive.
            for (const Ref<SceneObject>& content : panel->Children())
                content->AddComponent<CanvasGroup>()->SetAlpha(0);
        }
        const Ref<Tween2D> tween = panel->AddComponent<Tween2D>();
        // Nothing may fade before RunCutscene asks for it.
        tween->ActiveOnStart = false;
        tween->StopTween();
        tween->Target = Tween2D::TargetType::Opacity;
        tween->TargetOpacity = 1;
        tween->TweenDuration = fadeSeconds;
        revealTweens.push_back(tween);
    }
}

void CutsceneUnit::OnLateFrame() {
    for (const Ref<Tween2D>& tween : revealTweens) {
        if (!tween->HasRenderer())
            continue;
        for (const Ref<SceneObject>& content : tween->Owner().Children()) {
            if (const Ref<CanvasGroup> group = content->GetComponent<CanvasGroup>())
                group->SetAlpha(tween->CurrentAlpha());
        }
    }
}

Routine CutsceneUnit::RunCutscene() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    count = Count(revealTweens);
    for (index = 0; index < count; ++index) {
        revealTweens[index]->StartTween(Tween2D::TweenDirection::Normal, Tween2D::TweenFrom::Current, 0);
        if (index < Count(revealAudios)) {
            const std::string& voiceSet = DataManager::Instance()->playerData.playerVoice;
            // With the voice set low, the entry intro-{playerVoice} plays intro-low.
            audio->Play(ReplaceAll(revealAudios[index], voicePlaceholder, voiceSet), audioTag);
        }
        co_await Seconds(revealInterval);
        // The interval is the least wait. At 2.5 seconds, a clip of 4 seconds holds the next panel
        // until about second 4, while one of 1 second changes nothing.
        while (syncAudio && audio->IsPlaying(audioTag))
            co_await NextFrame();
    }
    co_await Seconds(closingPause);
}

}
