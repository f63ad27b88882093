#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "minigames/framework/MinigameConfig.h"
#include "minigames/framework/SceneInstance.h"

namespace Brindlecove::Engine {
class AudioClip;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove {

/// How a minigame is played, which decides its action map. Only rotation games have an exit input.
enum class MinigameControls { Cursor, Rotation };

/// What does not depend on the kind of configuration; see `MinigameDirector`.
class MinigameDirectorBase : public Engine::Component {
public:
    static constexpr std::string_view musicTag = "minigameMusic";

    static Engine::Ref<Services::PlayerControlsInputService> InputService();

    void Describe(Engine::Fields& fields) override;

    /// The object of the button that leads back to the hub.
    Engine::Ref<Engine::SceneObject> timelabBtn;

protected:
    /// The template that the quest or prop has named; none in a scene that was opened directly.
    static Engine::Ref<Engine::Template> EntrantsConfig();
    static void TakeControls(MinigameControls controls);
    static void PlayMusic(const Engine::Ref<Engine::AudioClip>& clip, float volume);
    static void PlayMusic(std::string_view clipName, float volume);
    /// Leaves the minigame unfinished.
    static void ForceExit();
};

/// What the managers of the seven minigames share: one instance a scene, the choice of configuration, the way out of a
/// sandbox game, the action map and the music.
template <class Self, class Config>
class MinigameDirector : public SceneInstance<Self, MinigameDirectorBase> {
public:
    void Describe(Engine::Fields& fields) override {
        MinigameDirectorBase::Describe(fields);
        fields("config", config);
        fields("overrideConfig", overrideConfig);
    }

    /// The handler of the exit input: leaves a sandbox game, and does nothing in a quest's.
    void Quit() {
        if (config->isSandbox)
            this->ForceExit();
    }

    Engine::Ref<Config> config;
    /// The scene's own, used when the entrant has named none.
    Engine::Ref<Config> overrideConfig;

protected:
    void ChooseConfig() {
        const Engine::Ref<Engine::Template> named = this->EntrantsConfig();
        config = named ? named->GetComponent<Config>() : overrideConfig;
    }
    void ShowHubButtonInSandbox() { this->timelabBtn->SetActive(config->isSandbox); }
};

}
