#pragma once

#include "engine/core/Component.h"

#include <set>
#include <string>

namespace Brindlecove::Engine {
class BoxCollider2D;
class Sprite;
class SpriteRenderer;
}

namespace Brindlecove {

class Lever;

/// Opens once the levers wired to it supply enough weight; glows while it has some, but too little.
class Door : public Engine::Component {
public:
    /// Declares the operations `Open`, `Close`, `AddInput` and `RemoveInput` too.
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    // Each does nothing unless the weight agrees.
    void Open();
    void Close();

    void AddInput(int weight);
    void RemoveInput(int weight);
    /// Its levers glow with it.
    void Highlight(bool isOn);

    const Engine::Ref<Engine::SceneObject>& HighlightObject() const { return _highlightObject; }

    Engine::Ref<Engine::Sprite> closedSprite;
    Engine::Ref<Engine::Sprite> openSprite;
    std::string openSound = "sfx-woodendooropening";
    std::string closeSound = "sfx-woodendoorclosing";
    /// Only a `QuestAutolockDoor` heeds it.
    bool startsOpened = false;
    int requiredUnlockInputs = 1;

    bool isOpen = false;
    int currentUnlockInputs = 0;
    std::set<Engine::Ref<Lever>> ConnectedLevers;

protected:
    void OnCreated() override;
    void OnBegin() override;

    virtual bool CheckUnlockCondition() const { return currentUnlockInputs >= requiredUnlockInputs; }
    virtual bool CheckLockCondition() const { return currentUnlockInputs < requiredUnlockInputs; }

private:
    void SetOpen(bool open);

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::BoxCollider2D> boxCollider;
    Engine::Ref<Engine::SceneObject> _highlightObject;
};

}
