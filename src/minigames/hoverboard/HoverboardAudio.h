/*
 * Gathers the clips of the run in one scene object that other classes reach through Instance():
 * the manager plays the music and the finish, the board its hum and lane changes, and the
 * obstacles their crashes.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "minigames/framework/SceneInstance.h"

namespace Brindlecove {

/// The sounds of the hoverboard run.
class HoverboardAudio : public SceneInstance<HoverboardAudio> {
public:
    /// The tag of the board's hum.
    static constexpr std::string_view runTag = "hoverMoviment";

    void Describe(Engine::Fields& fields) override {
        fields("music", music);
        fields("hoverRun", hoverRun);
        fields("treeCollision", treeCollision);
        fields("coneCollision", coneCollision);
        fields("lightPostCollision", lightPostCollision);
        fields("changeLine", changeLine);
        fields("finish", finish);
    }

    Engine::Ref<Engine::AudioClip> music;
    Engine::Ref<Engine::AudioClip> hoverRun;
    // Which crash is heard follows the obstacle's type: this one for Broke, the lamp post's for
    // Rotate and the cone's for Impulse.
    Engine::Ref<Engine::AudioClip> treeCollision;
    Engine::Ref<Engine::AudioClip> coneCollision;
    Engine::Ref<Engine::AudioClip> lightPostCollision;
    Engine::Ref<Engine::AudioClip> changeLine;
    Engine::Ref<Engine::AudioClip> finish;
};

}
