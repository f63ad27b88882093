/*
 * Plays a comic and lets the quest go on when it has ended. `OnEnter` takes the controls, waits
 * for arrival, sets up the shared comic system and the music, then waits for the page sequence.
 * Keeping the sequence's handle lets `OnAbandoned` or a second entry stop it from outside. A
 * finished comic and one abandoned midway both end their music through `HandMusicBack`.
 */
#include "quests/nodes/presentation/CutsceneNode.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "foundation/audio/AudioManager.h"
#include "quests/comics/ComicCutsceneSystem.h"
#include "quests/nodes/presentation/SoundNodes.h"
#include "ui/UIManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// `Play` and `Stop` share this tag, so the tune can be stopped without keeping a handle to it.
constexpr std::string_view musicTag = "cutscene-music";

}

void CutsceneNode::Describe(Fields& fields) {
    QuestEventNode::Describe(fields);
    fields("cutscenes", cutscenes).Means("the comic's pages, in order");
    fields("background", background).Means("a picture behind the pages");
    fields("color", color).Means("the colour behind the pages where no picture is");
    fields("music", music).Means("a tune that plays under the comic");
    fields("volume", volume).Means("the tune's volume, from 0 to 1");
}

Routine CutsceneNode::OnEnter() {
    // Entered again, it must not share the screen with its earlier self.
    sequence.Stop();
    co_await TakeControls();
    co_await Arrived();

    if (!background)
        color = Color::Black();
    const Ref<ComicCutsceneSystem> comics = UIManager::Instance()->comicCutsceneSystem;
    comics->backgroundSprite = background;
    comics->backgroundColor = color;
    if (music) {
        StopBackgroundMusic();
        AudioManager::Instance()->Play(music, musicTag, volume);
    }

    sequence = comics->StartRoutine(comics->NewStartCutsceneSequence(cutscenes));
    co_await sequence;
    HandMusicBack();
    Exit();
}

void CutsceneNode::OnAbandoned() {
    // Before the sequence starts there are no pages or tune to clear away, and after it ends
    // `OnEnter` does the tidying, so only a running one is handled.
    if (sequence.IsRunning()) {
        sequence.Stop();
        UIManager::Instance()->comicCutsceneSystem->Flush();
        UIManager::Instance()->comicCutsceneSystem->Hide();
        HandMusicBack();
    }
    QuestEventNode::OnAbandoned();
}

void CutsceneNode::HandMusicBack() const {
    AudioManager::Instance()->Stop(musicTag);
    // Region music is resumed only where `OnEnter` stopped it; a comic without a tune left it
    // alone.
    if (music)
        ResumeRegionMusic();
}

}
