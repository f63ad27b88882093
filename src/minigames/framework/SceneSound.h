#pragma once

#include "engine/core/Ref.h"

namespace Brindlecove::Engine {
class AudioClip;
}

namespace Brindlecove {

/// Plays a clip that a minigame's scene names, by the clip's name: the audio manager plays only the clips that it has
/// loaded. A clip left empty in the scene plays nothing.
void PlaySceneSound(const Engine::Ref<Engine::AudioClip>& clip, float volume = 1);

}
