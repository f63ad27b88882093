#include "ui/hud/NametagLayout.h"

#include "characters/EntityManager.h"
#include "characters/entities/Character.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "ui/UIManager.h"
#include "ui/hud/Nametag.h"
#include "ui/hud/OnScreenControlsSystem.h"

#include <algorithm>
#include <optional>

namespace Brindlecove {

using namespace Engine;

namespace {

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

/// Whether any of the character's body shows on the screen.
bool BodyShows(const Character& character, const Camera& camera, const Rect& screen) {
    for (const Ref<Renderer>& renderer : character.Owner().GetComponentsInChildren<Renderer>()) {
        if (!renderer || !renderer->Owner().ActiveInHierarchy())
            continue;
        const Rect part = renderer->Bounds();
        const Vec2 one = camera.WorldToScreenPoint(part.min);
        const Vec2 other = camera.WorldToScreenPoint(part.max);
        if (Rect{glm::min(one, other), glm::max(one, other)}.Overlaps(screen))
            return true;
    }
    return false;
}

bool IsInside(const Rect& rect, const Rect& screen) {
    return rect.min.x >= screen.min.x && rect.min.y >= screen.min.y && rect.max.x <= screen.max.x &&
           rect.max.y <= screen.max.y;
}

}

void NametagLayout::Describe(Fields& fields) {
    fields("clearance", clearance)
        .Means("the room between a name and the screen's edge, a button or another name, in canvas units");
    fields("shareEachFrame", shareEachFrame).Means("how much of the way to its new place a name goes in a frame");
}

std::optional<Vec2> NametagLayout::FreeShift(const Rect& natural, Vec2 previous, const Rect& screen,
                                             const std::vector<Rect>& taken) {
    const auto isFree = [&](Vec2 shift) {
        const Rect moved = Moved(natural, shift);
        return IsInside(moved, screen) &&
               std::ranges::none_of(taken, [&moved](const Rect& other) { return moved.Overlaps(other); });
    };
    if (isFree(Vec2(0)))
        return Vec2(0);
    // Up and down by half its height, sideways by a quarter of its width: the nearest free place wins. Where a wide
    // panel leaves nothing free that near, the same search goes on in steps four times as long.
    constexpr int rows = 16;
    constexpr int columns = 12;
    std::optional<Vec2> best;
    float bestDistance = 0;
    for (const float reach : {1.f, 4.f}) {
        const Vec2 step = Vec2(natural.Width() / 4, natural.Height() / 2) * reach;
        for (int row = -rows; row <= rows; ++row) {
            for (int column = -columns; column <= columns; ++column) {
                const Vec2 shift = Vec2(static_cast<float>(column), static_cast<float>(row)) * step;
                // Below its place a name lies on the face it belongs to: that costs a row more.
                const float distance = glm::length(shift) + (row < 0 ? step.y : 0.f);
                if ((!best || distance < bestDistance) && isFree(shift)) {
                    best = shift;
                    bestDistance = distance;
                }
            }
        }
        if (best)
            break;
    }
    // A name that has moved stays where it went while that is free and hardly further, rather than hop about as
    // people walk.
    if (best && isFree(previous) && glm::length(previous) <= bestDistance + natural.Height() / 4)
        return previous;
    // Off the screen's edge first of all, even where nothing near is free.
    if (!best) {
        const Vec2 low = screen.min - natural.min;
        const Vec2 high = screen.max - natural.max;
        best = glm::clamp(Vec2(0), glm::min(low, high), glm::max(low, high));
    }
    return best;
}

void NametagLayout::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<EntityManager> entities = EntityManager::Instance();
    if (!camera || !entities)
        return;
    const float margin = clearance * Canvas::ScaleFactor();
    const Rect screen{Vec2(margin),
                      Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) - margin};
    std::vector<Rect> taken;
    if (const Ref<UIManager> ui = UIManager::Instance(); ui && ui->onScreenControlsSystem) {
        for (const Rect& button : ui->onScreenControlsSystem->ButtonRects())
            taken.push_back(Grown(button, margin));
        for (const Rect& panel : ui->onScreenControlsSystem->PanelRects())
            taken.push_back(Grown(panel, margin));
    }
    const Rect wholeScreen{Vec2(0), Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()))};

    std::vector<Ref<Nametag>> tags;
    // Those whose body shows on the screen, though their name over the head may not.
    std::vector<Ref<Nametag>> inSight;
    for (const Ref<Character>& character : entities->characters) {
        if (!character || !character->nametag || !character->nametag->Owner().ActiveInHierarchy())
            continue;
        tags.push_back(character->nametag);
        if (BodyShows(*character, *camera, wholeScreen))
            inSight.push_back(character->nametag);
    }
    const Ref<Nametag> playersTag = entities->playerCharacter ? entities->playerCharacter->nametag : Ref<Nametag>();
    const Vec2 player = playersTag ? playersTag->NaturalScreenRect().Center() : Vec2(0);
    std::ranges::stable_sort(tags, [&](const Ref<Nametag>& one, const Ref<Nametag>& other) {
        if ((one == playersTag) != (other == playersTag))
            return one == playersTag;
        return Distance(one->NaturalScreenRect().Center(), player) <
               Distance(other->NaturalScreenRect().Center(), player);
    });

    for (const Ref<Nametag>& tag : tags) {
        const Rect natural = tag->NaturalScreenRect();
        // The name of someone out of sight stays by them rather than show on the screen alone.
        if (natural.Width() <= 0 || natural.Height() <= 0 || !Contains(inSight, tag)) {
            tag->wantedShift = Vec2(0);
            tag->SetScreenShift(Vec2(0), camera->PixelsPerUnit());
            continue;
        }
        const Vec2 shown = tag->ScreenShift();
        const Vec2 wanted = FreeShift(natural, tag->wantedShift, screen, taken).value_or(Vec2(0));
        tag->wantedShift = wanted;
        const Vec2 shift = Distance(shown, wanted) < 1 ? wanted : Lerp(shown, wanted, shareEachFrame);
        tag->SetScreenShift(shift, camera->PixelsPerUnit());
        taken.push_back(Grown(Moved(natural, wanted), margin));
    }
}

}
