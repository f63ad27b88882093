#pragma once

#include "engine/core/Component.h"

#include <array>
#include <string>
#include <vector>

namespace Brindlecove::Engine {
class BoxCollider2D;
class Sprite;
class SpriteRenderer;
}

namespace Brindlecove {

class Door;

/// A switch or a pressure plate that adds its weight to doors. A timed one ticks faster and faster, then springs back.
class Lever : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Ignored in the lever's first second, and shortly after the last toggle.
    void Toggle();
    void Highlight(bool isOn);

    void OnAreaEntered(Engine::Collider2D& other) override;
    void OnAreaExited(Engine::Collider2D& other) override;

    int PressureObjectsCount() const { return static_cast<int>(pressureObjects.size()); }
    /// Whether it is a plate that the object stands on.
    bool IsPressedBy(const Engine::SceneObject& object) const;
    /// A plate that a door waits for, closed until something heavy stands on it.
    bool HoldsADoorShut() const;

    /// The levers that are in the world and active, kept as they come and go, so that the camera and the pointer need
    /// not walk the whole scene for them.
    static const std::vector<Engine::Ref<Lever>>& InWorld();
    const Engine::Ref<Engine::SceneObject>& HighlightObject() const { return _highlightObject; }

    /// The gravity gun's gold magnet toggles it.
    bool isGold = false;
    /// A plate, which gives its weight once for each thing that stands on it.
    bool requiresPressure = false;
    std::vector<Engine::Ref<Door>> doorsToOpen;
    int inputWeight = 1;
    /// Seconds until it springs back; at 0 it never does.
    float deactivationTime = 2;
    Engine::Ref<Engine::Sprite> deactivatedSprite;
    Engine::Ref<Engine::Sprite> activatedSprite;
    std::string timerClickSound = "sfx-timer-click";

    bool isActivated = false;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnBegin() override;
    void OnFrame() override;

private:
    /// A stage of the ticking starts when this share of the time is left, and ticks at that interval.
    static constexpr std::array timerThresholds{1.f, 0.5f, 0.25f, 0.f};
    static constexpr std::array timerDurations{1.f, 0.5f, 0.25f, 0.25f};
    /// Some lever holds the ticking, so that several do not clatter together.
    static inline bool isGlobalTimerClicking = false;

    void Activate();
    void Deactivate();
    void AddDoorInput();
    void RemoveDoorInput();
    void RunTimer();

    Engine::Ref<Engine::BoxCollider2D> boxCollider;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    float cooldown = 0;
    float toggleCooldown = 1;
    std::size_t timerIndex = 0;
    float timeToNextClick = 0;
    bool isClickingTimer = false;
    std::vector<Engine::Ref<Engine::SceneObject>> pressureObjects;
    Engine::Ref<Engine::SceneObject> _highlightObject;
    /// How many times the doors hold this lever's weight: it takes back exactly that.
    int inputsGiven = 0;
};

}
