/*
 * Three independent components that change how an object looks: one scales a marker by its
 * distance from a centre, one starts an endless tint when it begins, and one turns and scales a
 * picture according to its parent's direction.
 */
#include "minigames/riddlebook/RBookDecor.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace Brindlecove {

using namespace Engine;

void RBookSizePoint::Describe(Fields& fields) {
    fields("distanceValue", distanceValue);
}

void RBookSizePoint::OnBegin() {
    center = FindObject("Center");
    col2D = GetComponent<BoxCollider2D>();
    originalSize = RectTransform::Of(Owner()).Size();
    col2D->SetSize(originalSize);
}

void RBookSizePoint::OnFrame() {
    constexpr float furthest = 6;
    const float distance = glm::distance(Owner().Position(), center->Position());
    if (distance > furthest) {
        Owner().SetLocalScale(Vec3(0, 0, 1));
        return;
    }
    // With the default distanceValue of 8, distance 2 gives scale 0.75 and distance 6 gives 0.25;
    // just beyond 6 the branch above drops it straight to 0.
    const float scale = 1 - Clamp01(distance / distanceValue);
    Owner().SetLocalScale(Vec3(scale, scale, 1));
    col2D->SetSize(originalSize * scale);
}

void RBookHologramPulsation::Describe(Fields& fields) {
    fields("time", time);
    fields("oppacityColor", oppacityColor);
}

void RBookHologramPulsation::OnBegin() {
    material = GetComponent<Renderer>()->OwnMaterial();
    // The time covers one direction, so at the default 1.35 a full swell and ebb takes 2.7
    // seconds.
    Tweens::Tint(*material, oppacityColor, time).SetLoops(Tween::endless, LoopType::Yoyo).TieTo(*this);
}

void RBookBillboard::Describe(Fields& fields) {
    fields("farScale", farScale);
}

void RBookBillboard::OnLateFrame() {
    const Vec3 outwards = Owner().Parent()->Rotation() * Vec3(0, 1, 0);
    Owner().SetEulerAngles(Vec3(0));
    // The viewer is on the negative z side. With farScale 0.5, outwards.z of -1 gives scale 1, 0
    // gives 0.75 and 1 gives 0.5.
    Owner().SetLocalScale(Vec3(Lerp(1.f, farScale, InverseLerp(-1, 1, outwards.z))));
}

}
