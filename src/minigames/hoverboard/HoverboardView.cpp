#include "minigames/hoverboard/HoverboardView.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/hoverboard/HoverboardManager.h"

namespace Brindlecove {

using namespace Engine;

void HoverBoardCameraFollow::Describe(Fields& fields) {
    fields("target", target);
    fields("xOffset", xOffset);
    fields("smoothTime", smoothTime);
}

void HoverBoardCameraFollow::OnFrame() {
    constexpr float shortestTime = 1e-4f;
    // One step of a critically damped spring.
    const float stiffness = 2 / std::max(smoothTime, shortestTime);
    const float decay = std::exp(-stiffness * Time::Delta());
    const float goal = target->Position().x + xOffset;
    Vec3 position = Owner().Position();
    const float gap = position.x - goal;
    const float push = (velocity + stiffness * gap) * Time::Delta();
    velocity = (velocity - stiffness * push) * decay;
    position.x = goal + (gap + push) * decay;
    Owner().SetPosition(position);
}

void HoverboardParallax::Describe(Fields& fields) {
    fields("cam", cam);
    fields("parallaxEffect", parallaxEffect);
}

void HoverboardParallax::OnBegin() {
    for (const Ref<SpriteRenderer>& picture : Owner().GetComponentsInChildren<SpriteRenderer>())
        picture->sprite = HoverboardManager::Instance()->config->background;
    startX = Owner().Position().x;
    width = GetComponent<SpriteRenderer>()->Bounds().Width();
}

void HoverboardParallax::OnLateFrame() {
    const float cameraX = cam->Position().x;
    Owner().SetPosition(Vec2(startX + cameraX * parallaxEffect, Owner().Position().y));
    const float passed = cameraX * (1 - parallaxEffect);
    if (passed > startX + width)
        startX += width;
    else if (passed < startX - width)
        startX -= width;
}

}
