#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <bitset>

namespace Brindlecove::Engine {

class Graphic;
class SceneObject;
class Sprite;
class SpriteRenderer;

/// What clips make of one object at one moment. Its transform counts from the one that the object has at rest.
struct Pose {
    enum Property { Position, Rotation, Scale, Tint, Picture, Activity, PropertyCount };
    using Properties = std::bitset<PropertyCount>;

    /// The sprite and the activity change half way.
    void BlendTowards(const Pose& other, float amount);

    float x = 0;
    float y = 0;
    float turn = 0;
    float scale = 1;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
    Color color;
    Sprite* sprite = nullptr;
    bool active = true;
};

/// An object in an animator's care. A property is the animator's only while a playing clip has keys for it, and gets
/// its earlier value back afterwards; the game and its tweens are free to use all the others.
class PosedObject {
public:
    explicit PosedObject(SceneObject& object);

    bool Is(const SceneObject& other) const { return object == &other; }
    const Pose& Rest() const { return rest; }

    /// Takes over these properties, and gives back any others.
    void Claim(Pose::Properties properties);
    void Show(const Pose& pose) const { Write(pose, claimed); }

private:
    void RememberRest(Pose::Properties properties);
    void Write(const Pose& pose, Pose::Properties properties) const;

    Ref<SceneObject> object;
    Ref<SpriteRenderer> renderer;
    Ref<Graphic> graphic;
    Pose::Properties claimed;
    Pose rest;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale;
};

}
