#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Image;
class RectTransform;
class Template;
}

namespace Brindlecove {

/// The page that slides in with the outlines of the recipe's tool and material, above some lines of scribble.
class MedicinePageRecipe : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    void EnterPage();
    /// Slides away, and comes back with the present recipe.
    void ExitPage();
    /// Wipes the page and writes it anew.
    void ResetPage();
    /// Writes the present recipe and slides in.
    void CreateLettersOnPapers();

    /// The area of the scribbled lines, and the template of one.
    Engine::Ref<Engine::RectTransform> lettersLocal;
    Engine::Ref<Engine::Template> letterPrefab;
    Engine::Ref<Engine::Image> toolObject;
    Engine::Ref<Engine::Image> materialObject;
    /// Its anchored x when shown, and when away.
    float enterPositionX = 362;
    float exitPositionX = 1064;
    float distanceBetweenLetters = 8;
    float minLetterWidht = 120;
    float paperHeight = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> allLetters;

protected:
    void OnBegin() override;

private:
    void Scribble();
};

}
