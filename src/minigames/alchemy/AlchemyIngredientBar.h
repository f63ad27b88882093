#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Image;
class Sprite;
}

namespace Brindlecove {

/// A card that slides along the track and asks for one potion, or for the spoon. That item can be used while the card
/// is in the pointer zone; a card that leaves the zone unanswered is an error.
class AlchemyIngredientBar : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Makes it the card of that ingredient, or of a stir, and puts it at the start of the track.
    void ComposeIngredientActionBar(std::string name);
    /// While it is in the pointer zone.
    bool IsReady() const { return isReady; }

    void OnAreaEntered(Engine::Collider2D& other) override;
    void OnAreaExited(Engine::Collider2D& other) override;

    /// 1 travels towards the end of the track, -1 away from it.
    int direction = -1;
    std::string ingredientName = "Mix";
    /// The potion or the spoon.
    Engine::Ref<Engine::SceneObject> ingredientObject;
    bool isSpoon = false;
    Engine::Ref<Engine::SceneObject> spawnPoint;
    Engine::Ref<Engine::SceneObject> finalPosition;
    /// Its animator has a trigger for each name.
    Engine::Ref<Engine::Image> itemSprite;
    Engine::Ref<Engine::Image> barSprite;
    Engine::Ref<Engine::Sprite> highlightedBar;
    Engine::Ref<Engine::Sprite> wrongBar;
    /// A card brings its hint along once the player has answered none for so many seconds.
    float timeMaxWithoutInterection = 5;

protected:
    void OnFrame() override;

private:
    std::string_view HintName() const;
    /// Ends the item's turn, and says whether the player has used it.
    bool CloseItem();

    bool isReady = false;
};

}
