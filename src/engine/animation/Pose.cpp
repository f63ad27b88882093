/*
 * Lends an object's properties to the animator and gives them back. `Claim` records the values at
 * rest of what it takes and restores what it lets go, and `Write` puts a pose on top of the
 * recorded transform.
 */
#include "engine/animation/Pose.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Brindlecove::Engine {

void Pose::BlendTowards(const Pose& other, float amount) {
    for (float Pose::*number :
         {&Pose::x, &Pose::y, &Pose::turn, &Pose::scale, &Pose::scaleX, &Pose::scaleY, &Pose::alpha})
        this->*number = Lerp(this->*number, other.*number, amount);
    color = Lerp(color, other.color, amount);
    // These two cannot be mixed, so they switch over at once.
    if (amount >= 0.5f) {
        sprite = other.sprite;
        active = other.active;
    }
}

PosedObject::PosedObject(SceneObject& object)
    : object(object), renderer(object.GetComponent<SpriteRenderer>()), graphic(object.GetComponent<Graphic>()) {}

void PosedObject::Claim(Pose::Properties properties) {
    if (properties == claimed || !object)
        return;
    // Only newly claimed properties are recorded; recording the others again would take an
    // animated value for the one at rest. Going from Position to Position and Tint records the
    // tint, and going on to Tint alone writes the old position back.
    RememberRest(properties & ~claimed);
    Write(rest, claimed & ~properties);
    claimed = properties;
}

void PosedObject::RememberRest(Pose::Properties properties) {
    if (properties[Pose::Position])
        restPosition = object->LocalPosition();
    if (properties[Pose::Rotation])
        restRotation = object->LocalRotation();
    if (properties[Pose::Scale])
        restScale = object->LocalScale();
    if (properties[Pose::Tint] && (renderer || graphic)) {
        rest.color = renderer ? renderer->color : graphic->GetColor();
        // Opacity is moved out of the colour so that clips can animate the two separately. A
        // colour with alpha 0.5 is kept as alpha 0.5 and a colour with alpha 1, and `Write` joins
        // them again.
        rest.alpha = std::exchange(rest.color.a, 1);
    }
    if (properties[Pose::Picture]) {
        if (renderer)
            rest.sprite = renderer->sprite.Get();
        else if (const Ref<Image> image = graphic.As<Image>())
            rest.sprite = image->GetSprite().Get();
    }
    if (properties[Pose::Activity])
        rest.active = object->ActiveSelf();
}

void PosedObject::Write(const Pose& pose, Pose::Properties properties) const {
    SceneObject* const target = object.Get();
    if (!target)
        return;
    // Position, rotation and scale in `rest` keep their neutral defaults, so writing `rest`
    // restores exactly the recorded transform.
    if (properties[Pose::Position])
        target->SetLocalPosition(restPosition + Vec3(pose.x, pose.y, 0));
    if (properties[Pose::Rotation]) {
        // A quaternion is built from half the angle. The turn is added to the rotation at rest
        // rather than replacing it.
        const Vec2 halfTurn = DirectionOf(pose.turn / 2);
        target->SetLocalRotation(restRotation * Quat(halfTurn.x, 0, 0, halfTurn.y));
    }
    if (properties[Pose::Scale])
        target->SetLocalScale(restScale * Vec3(pose.scale * pose.scaleX, pose.scale * pose.scaleY, 1));
    if (properties[Pose::Tint]) {
        const Color color = pose.color.WithAlpha(pose.alpha);
        // A sprite renderer takes precedence over a graphic, in the same order as in
        // `RememberRest`, so a value goes back to where it was read.
        if (renderer)
            renderer->color = color;
        else if (graphic)
            graphic->SetColor(color);
    }
    if (properties[Pose::Picture]) {
        if (renderer)
            renderer->sprite = pose.sprite;
        else if (const Ref<Image> image = graphic.As<Image>())
            image->SetSprite(pose.sprite);
    }
    // Activity is set only when it differs, not on every frame.
    if (properties[Pose::Activity] && pose.active != target->ActiveSelf())
        target->SetActive(pose.active);
}

}
