#pragma once

#include "engine/core/Component.h"

namespace Brindlecove {

/// The thermometer's needle, which sinks towards cold by itself. The zone that it touches sets the fire's look and the
/// speed of the bars, and the cold zone holds new bars back. The markers are its siblings.
class AlchemyTemperaturePointer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Moves it so many canvas units towards hot, as far as the scale goes.
    void AddTemperature(float amount);
    void AddTimeOnTemperature();

    void OnAreaEntered(Engine::Collider2D& other) override;
    void OnAreaStayed(Engine::Collider2D& other) override;

    Engine::Ref<Engine::SceneObject> lowTempWarning;
    Engine::Ref<Engine::SceneObject> highTempWarning;
    Engine::Ref<Engine::SceneObject> caudronFire;
    Engine::Ref<Engine::SceneObject> bellowObject;
    Engine::Ref<Engine::SceneObject> minPointerMove;
    Engine::Ref<Engine::SceneObject> maxPointerMove;
    /// In canvas units a second.
    float speed = 5;
    float timeOnColdTemperature = 0;
    bool onColdTemp = false;

protected:
    void OnFrame() override;
};

}
