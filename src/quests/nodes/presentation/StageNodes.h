#pragma once

#include "engine/animation/Tween.h"
#include "quests/nodes/ActionNode.h"

namespace Brindlecove {

class CharacterDef;

/// Aims the camera until something else does, as the dialogue box will when it opens or hides. Of its first four
/// fields, the first that is set decides.
class SetCameraFocus : public ActionNode {
public:
    SetCameraFocus() : ActionNode(Needs::World, Order::ActAfter) {}

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    bool resetToDefaultCamera = false;
    bool autoFocusAroundPlayer = false;
    std::string positionMarkerId;
    Engine::Ref<CharacterDef> characterDef;
    float scrollSmoothness = 0.15f;
    /// Half the view's height.
    float targetScale = 5;
    float scaleSmoothness = 0.1f;

protected:
    void Act() override;
};

class ShakeCamera : public ActionNode {
public:
    ShakeCamera() : ActionNode(Needs::World) {}

    void Describe(Engine::Fields& fields) override;
    bool IsStageDirection() const override { return true; }

    float duration = 1;
    float strength = 2.4f;
    int vibrato = 9;
    bool waitUntilFinished = false;

protected:
    void Act() override;
    bool IsBusy() const override { return waitUntilFinished && shake.IsActive(); }

private:
    Engine::Tween shake;
};

/// Spawns an effect at `fxPosition`, or else at the marker, or else at the character. The origin counts as nowhere.
class CreateFX : public ActionNode {
public:
    CreateFX() : ActionNode(Needs::World) {}

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;
    bool IsStageDirection() const override { return true; }

    std::string fxPrefabName;
    std::string positionMarkerId;
    Engine::Vec2 fxPosition{0};
    Engine::Vec2 offset{0};
    Engine::Ref<CharacterDef> character;
    float xRandom = 0;
    float yRandom = 0;
    int count = 1;
    /// Authored as null, and as -999999, these leave the effect's own.
    std::optional<Engine::SortingLayer> sortingLayerID = Engine::SortingLayer{};
    int sortingOrder = 0;

protected:
    void Act() override;

private:
    Engine::Vec2 FindPosition() const;
};

enum class AppearanceState { Enter, Leave };

/// Lands the delivery drone on a marker, or sends it away.
class DeliveryDroneEvent : public ActionNode {
public:
    DeliveryDroneEvent() : ActionNode(Needs::World, Order::ActAfter) {}

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    AppearanceState droneEvent = AppearanceState::Enter;
    std::string positionMarkerId;

protected:
    void Act() override;
};

}
