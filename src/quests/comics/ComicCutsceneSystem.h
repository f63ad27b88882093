#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "ui/framework/IUserInterface.h"

#include <vector>

namespace Brindlecove::Engine {
class Image;
class Sprite;
class Template;
}

namespace Brindlecove::Services {
class PlayerControlsInputService;
}

namespace Brindlecove {

class Tween2D;

/// Shows comics: pages, each a template with a `CutsceneUnit`, in a container that grows over the screen and shrinks
/// away again. Set the background first, and run a sequence as a routine of this component.
class ComicCutsceneSystem : public Engine::Component, public IUserInterface {
public:
    using CutsceneEvent = Engine::Event<>;
    using Pages = std::vector<Engine::Ref<Engine::Template>>;

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// The player turns each page. Like the others it ends once the container has shrunk.
    Engine::Routine NewStartCutsceneSequence(Pages pages);
    /// The pages turn by themselves.
    Engine::Routine StartCutsceneSequence(Pages pages);
    /// The same for the pages already held, from `currentCutsceneIndex` on.
    Engine::Routine StartCutsceneSequence();
    void ForceStartCutscene();
    void ContinueCutscene();

    void Show() override;
    /// Gives the input to the player's character.
    void Hide() override;
    /// A sequence that is showing a page ends with it, quietly; the container stays until `Hide`.
    void Flush() override;
    /// Not supported: a page is never redrawn.
    void Refresh() override;

    Engine::Ref<Engine::SceneObject> currentCutsceneInstance;
    Engine::Ref<Tween2D> containerTween;
    Pages currentCutscenePrefabs;
    int currentCutsceneIndex = 0;
    /// Raised before the container shrinks.
    CutsceneEvent OnSequenceEnded;
    Engine::Ref<Engine::SceneObject> container;
    /// Where in the container the pages go: clear of the next button. None puts them in the container itself.
    Engine::Ref<Engine::SceneObject> pageHolder;
    Engine::Ref<Engine::Image> containerImage;
    Engine::Ref<Engine::Sprite> backgroundSprite;
    Engine::Color backgroundColor;
    Engine::Ref<Engine::SceneObject> btnContinue;
    /// The player has asked to leave the present page.
    bool nextScene = false;

protected:
    void OnCreated() override;

private:
    static Services::PlayerControlsInputService& InputService();

    void Open(Pages pages);
    bool HasPagesLeft() const;
    Engine::Ref<Engine::SceneObject> CreatePage();
    static Engine::Routine Reveal(Engine::Ref<Engine::SceneObject> page);
    Engine::Routine ShowPagesUnattended(bool awaitsLayout);
    Engine::Routine Close();
};

}
