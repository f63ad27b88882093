/*
 * Holds the scene's four clips and binds each to a field name of its own; it plays nothing itself,
 * so whoever uses a clip fetches it from here.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "minigames/framework/SceneInstance.h"

namespace Brindlecove {

/// The sounds of the riddle book.
class RBookAudio : public SceneInstance<RBookAudio> {
public:
    void Describe(Engine::Fields& fields) override {
        fields("music", music);
        fields("correct", correct);
        fields("wrong", wrong);
        fields("finish", finish);
    }

    Engine::Ref<Engine::AudioClip> music;
    Engine::Ref<Engine::AudioClip> correct;
    Engine::Ref<Engine::AudioClip> wrong;
    Engine::Ref<Engine::AudioClip> finish;
};

}
