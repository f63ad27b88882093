/*
 * Moves the camera after the board and the background after the camera. The camera moves in
 * OnFrame and the background in OnLateFrame, so the latter works with the camera's place in the
 * same frame.
 */
#include "minigames/hoverboard/HoverboardView.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/framework/SmoothDamp.h"
#include "minigames/hoverboard/HoverboardManager.h"

namespace Brindlecove {

using namespace Engine;

void HoverBoardCameraFollow::Describe(Fields& fields) {
    fields("target", target);
    fields("xOffset", xOffset);
    fields("smoothTime", smoothTime);
}

void HoverBoardCameraFollow::OnFrame() {
    Vec3 position = Owner().Position();
    position.x = SmoothDamp(position.x, target->Position().x + xOffset, velocity, smoothTime);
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
    // Measured after the sprites are swapped, so that it is the width of the configured
    // background.
    width = GetComponent<SpriteRenderer>()->Bounds().Width();
}

void HoverboardParallax::OnLateFrame() {
    const float cameraX = cam->Position().x;
    Owner().SetPosition(Vec2(startX + cameraX * parallaxEffect, Owner().Position().y));
    const float passed = cameraX * (1 - parallaxEffect);
    // With a width of 20, an effect of 0.5 and a start at 0, the picture is at 20 when the camera
    // is at 40. Just beyond, it shifts by one width to 40, where its copy was, so the jump does
    // not show.
    if (passed > startX + width)
        startX += width;
    else if (passed < startX - width)
        startX -= width;
}

}
