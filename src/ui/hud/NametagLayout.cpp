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

/// Where the character's body is drawn on the screen, or none while nothing of it is drawn.
std::optional<Rect> BodyOnScreen(const Character& character, const Camera& camera) {
    // The parts are put together in the world and the whole is put on the screen once, for a rig has dozens of parts:
    // the camera does not turn, so each axis maps on its own and in order, and the rect is the same to the last bit.
    std::optional<Rect> body;
    for (const Ref<Renderer>& renderer : character.Owner().GetComponentsInChildren<Renderer>()) {
        if (!renderer || !renderer->Owner().ActiveInHierarchy())
            continue;
        const Rect part = renderer->Bounds();
        const Rect box{glm::min(part.min, part.max), glm::max(part.min, part.max)};
        body = body ? Rect{glm::min(body->min, box.min), glm::max(body->max, box.max)} : box;
    }
    if (!body)
        return std::nullopt;
    const Vec2 one = camera.WorldToScreenPoint(body->min);
    const Vec2 other = camera.WorldToScreenPoint(body->max);
    return Rect{glm::min(one, other), glm::max(one, other)};
}

float Area(const Rect& rect) {
    return std::max(rect.Width(), 0.f) * std::max(rect.Height(), 0.f);
}

Rect Overlap(const Rect& one, const Rect& other) {
    return {glm::max(one.min, other.min), glm::min(one.max, other.max)};
}

/// The top of a body, where its face and hat are drawn.
Rect HeadOf(const Rect& body) {
    constexpr float shareOfHead = 0.6f;
    return {Vec2(body.min.x, body.max.y - body.Height() * shareOfHead), body.max};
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
                                             const std::vector<Rect>& taken, const Rect& near) {
    const auto isFree = [&](Vec2 shift) {
        const Rect moved = Moved(natural, shift);
        return IsInside(moved, screen) && moved.Overlaps(near) &&
               std::ranges::none_of(taken, [&moved](const Rect& other) { return moved.Overlaps(other); });
    };
    if (isFree(Vec2(0)))
        return Vec2(0);
    // Up and down by half its height, sideways by a quarter of its width: the nearest free place wins. Where a wide
    // panel leaves nothing free that near, the same search goes on in steps four times as long, though never further
    // than beside its person.
    constexpr int rows = 16;
    constexpr int columns = 12;
    std::optional<Vec2> best;
    float bestDistance = 0;
    for (const float reach : {1.f, 4.f}) {
        const Vec2 step = Vec2(natural.Width() / 4, natural.Height() / 2) * reach;
        for (int row = -rows; row <= rows; ++row) {
            for (int column = -columns; column <= columns; ++column) {
                const Vec2 shift = Vec2(static_cast<float>(column), static_cast<float>(row)) * step;
                // Below its place a name comes down by the face it belongs to: that costs a row more.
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

    struct Person {
        Ref<Nametag> tag;
        Rect body;
        bool isKnown = false;
    };
    std::vector<Person> people;
    for (const Ref<Character>& character : entities->characters) {
        if (!character || !character->nametag || !character->nametag->Owner().ActiveInHierarchy())
            continue;
        Person& person = people.emplace_back(Person{character->nametag, {}, false});
        const std::optional<Rect> body = BodyOnScreen(*character, *camera);
        if (!body)
            continue;
        person.body = *body;
        // A child knows someone by the face: half of the head must show, not the hair on top of it or the feet.
        constexpr float shareOfHeadToKnow = 0.5f;
        const Rect head = HeadOf(*body);
        person.isKnown = Area(Overlap(head, wholeScreen)) >= Area(head) * shareOfHeadToKnow;
        // Nobody's name is put on a face or a hat, their own or another's.
        if (person.isKnown)
            taken.push_back(head);
    }
    const Ref<Nametag> playersTag = entities->playerCharacter ? entities->playerCharacter->nametag : Ref<Nametag>();
    const Vec2 player = playersTag ? playersTag->NaturalScreenRect().Center() : Vec2(0);
    std::ranges::stable_sort(people, [&](const Person& one, const Person& other) {
        if ((one.tag == playersTag) != (other.tag == playersTag))
            return one.tag == playersTag;
        return Distance(one.tag->NaturalScreenRect().Center(), player) <
               Distance(other.tag->NaturalScreenRect().Center(), player);
    });

    for (const Person& person : people) {
        Nametag& tag = *person.tag;
        const Rect natural = tag.NaturalScreenRect();
        // Beside the person and no further, so that the name cannot be taken for someone else's.
        const std::optional<Vec2> wanted =
            person.isKnown && natural.Width() > 0 && natural.Height() > 0
                ? FreeShift(natural, tag.wantedShift, screen, taken, Grown(person.body, natural.Height()))
                : std::nullopt;
        // The name of someone too little of whom shows, or with no free place beside them, is left out.
        if (!wanted) {
            tag.wantedShift = Vec2(0);
            tag.SetScreenShift(Vec2(0), camera->PixelsPerUnit());
            tag.SetInView(false);
            continue;
        }
        const Vec2 shown = tag.ScreenShift();
        const bool wasInView = tag.InView();
        tag.wantedShift = *wanted;
        tag.SetInView(true);
        const Vec2 shift = !wasInView || Distance(shown, *wanted) < 1 ? *wanted : Lerp(shown, *wanted, shareEachFrame);
        tag.SetScreenShift(shift, camera->PixelsPerUnit());
        taken.push_back(Grown(Moved(natural, *wanted), margin));
    }
}

}
