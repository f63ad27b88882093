/*
 * Quest nodes that start and stop music and play single sounds, and the two helpers they share for
 * moving between a region's tune and a quest's. `SceneManager` holds the shared state:
 * `lastDefaultMusic` names the region tune to stop, and `lastQuestMusic` names the quest's. Code
 * that starts or stops a tune must keep these names in step, because later stops rely on them.
 */
#include "quests/nodes/presentation/SoundNodes.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Validator.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/definitions/LevelDef.h"
#include "foundation/scenes/SceneManager.h"
#include "quests/QuestManager.h"
#include "quests/nodes/NodeChecks.h"

namespace Brindlecove {

using namespace Engine;

void StopBackgroundMusic() {
    AudioManager& audio = *AudioManager::Instance();
    audio.Stop("default-music");
    if (const std::string& regionMusic = SceneManager::Instance()->lastDefaultMusic; !regionMusic.empty())
        audio.Stop(regionMusic);
    audio.Stop(SceneManager::questMusicTag);
}

// With no current region the name is empty, and nothing is played or recorded. A tune that is
// playing already is left alone, so it does not start over.
void ResumeRegionMusic() {
    constexpr float volume = 0.3f;
    SceneManager& scenes = *SceneManager::Instance();
    const std::string music = scenes.currentRegion ? scenes.currentRegion->defaultMusic : "";
    if (music.empty() || AudioManager::Instance()->IsPlaying(music))
        return;
    AudioManager::Instance()->PlayLooping(music, music, volume);
    // Or the next region would not know what to stop.
    scenes.lastDefaultMusic = music;
}

void PlayMusic::Describe(Fields& fields) {
    QuestEventNode::Describe(fields);
    fields("audioClip", audioClip).Means("the tune to play, by its name");
    fields("volume", volume).Means("its volume, from 0 to 1");
    fields("loop", loop).Means("plays it again and again");
}

void PlayMusic::Validate(Validator& validator) const {
    NodeChecks::RequireSet(validator, audioClip, "audioClip");
    validator.Require(exit.connections.empty(), "it never enters its connections");
}

// A completed quest that has been unlocked again passes this check and gets its music.
Routine PlayMusic::OnEnter() {
    // The node outlasts its quest, and each fight that is lost later enters it again.
    if (QuestManager::Instance()->IsQuestCompleted(Quest()) && !QuestManager::Instance()->IsQuestUnlocked(Quest()))
        return {};
    if (!audioClip) {
        Log::Warning("quest node {}: there is no clip to play", Name());
        Exit();
        return {};
    }
    // This must come before `Play`: the new tune uses the same quest tag and would be stopped with
    // the old one.
    StopBackgroundMusic();
    SceneManager::Instance()->lastQuestMusic = audioClip->Name();
    if (const Ref<ManagedAudio> sound = AudioManager::Instance()->Play(audioClip, SceneManager::questMusicTag, volume))
        sound->audioSrc->SetLoop(loop);
    else
        Log::Warning("quest node {}: {} did not start", Name(), audioClip->Name());
    // There is no `Exit` on this path, so the node stays entered while the music plays.
    return QuestEventNode::OnEnter();
}

void PlayMusic::OnAbandoned() {
    // Or it would play on in the hub, in place of every region's music.
    if (AudioManager::Instance()->IsPlaying(SceneManager::questMusicTag)) {
        AudioManager::Instance()->Stop(SceneManager::questMusicTag);
        ResumeRegionMusic();
    }
    SceneManager::Instance()->lastQuestMusic.clear();
    QuestEventNode::OnAbandoned();
}

void StopMusic::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("resumeRegionMusic", resumeRegionMusic).Means("when it ends, the region's own tune comes back");
}

// One run stops one tune at most, the quest's first. `resumeRegionMusic` counts only when quest
// music was playing.
void StopMusic::Act() {
    AudioManager& audio = *AudioManager::Instance();
    SceneManager& scenes = *SceneManager::Instance();
    if (audio.IsPlaying(SceneManager::questMusicTag)) {
        audio.Stop(SceneManager::questMusicTag);
        scenes.lastQuestMusic.clear();
        if (resumeRegionMusic)
            ResumeRegionMusic();
    } else if (!scenes.lastDefaultMusic.empty()) {
        // The name is emptied as it is handed over, so a second run finds nothing to stop.
        audio.Stop(std::exchange(scenes.lastDefaultMusic, {}));
    }
}

void PlaySound::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("audioClip", audioClip).Means("the sound to play, by its name");
    fields("volume", volume).Means("its volume, from 0 to 1");
}

void PlaySound::Validate(Validator& validator) const {
    NodeChecks::RequireSet(validator, audioClip, "audioClip");
}

// A missing clip gives a warning only.
void PlaySound::Act() {
    if (audioClip)
        AudioManager::Instance()->Play(audioClip, "", volume);
    else
        Log::Warning("quest node {}: there is no clip to play", Name());
}

}
