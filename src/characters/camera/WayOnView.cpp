#include "characters/camera/WayOnView.h"

#include <numbers>

namespace Brindlecove::WayOnView {

using namespace Engine;

namespace {

constexpr int ringPoints = 16;
/// A person stands about this tall over their feet.
constexpr float personHeight = 2;
constexpr int personPoints = 4;
/// The camera looks for a clear view in steps of this many world units.
constexpr float searchStep = 0.25f;

Vec2 OnScreen(const View& view, Vec2 centre, Vec2 world) {
    return (world - centre) * view.pixelsPerUnit + view.screenSize / 2.f;
}

}

std::vector<Vec2> AimsAt(Vec2 place, float ring, bool person) {
    std::vector<Vec2> aims{place};
    for (int step = 0; ring > 0 && step < ringPoints; ++step) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / ringPoints;
        aims.push_back(place + ring * Vec2(std::cos(angle), std::sin(angle)));
    }
    for (int step = 1; person && step <= personPoints; ++step)
        aims.push_back(place + Vec2(0, personHeight * static_cast<float>(step) / personPoints));
    return aims;
}

Rect AllowedCentres(const Rect& bounds, Vec2 halfView) {
    constexpr float far = 1e9f;
    return {KeepInside(Vec2(-far), bounds, halfView), KeepInside(Vec2(far), bounds, halfView)};
}

Vec2 KeepInside(Vec2 wanted, const Rect& bounds, Vec2 halfView) {
    const Vec2 low = bounds.min + halfView;
    const Vec2 high = bounds.max - halfView;
    const Vec2 middle = bounds.Center();
    return {low.x > high.x ? middle.x : std::clamp(wanted.x, low.x, high.x),
            low.y > high.y ? middle.y : std::clamp(wanted.y, low.y, high.y)};
}

bool IsCovered(const View& view, Vec2 centre, const std::vector<std::vector<Vec2>>& places,
               const std::vector<Rect>& controls) {
    const Rect screen{{0, 0}, view.screenSize};
    for (const std::vector<Vec2>& aims : places) {
        for (const Vec2& aim : aims) {
            const Vec2 seen = OnScreen(view, centre, aim);
            if (!screen.Contains(seen))
                continue;
            for (const Rect& control : controls) {
                if (control.Contains(seen))
                    return true;
            }
        }
    }
    return false;
}

Vec2 ClearingShift(const View& view, const std::vector<std::vector<Vec2>>& places, const std::vector<Rect>& controls) {
    if (!IsCovered(view, view.centre, places, controls))
        return Vec2(0);
    for (const std::vector<Vec2>& aims : places) {
        if (aims.empty() || !IsCovered(view, view.centre, {aims}, controls))
            continue;
        // Turning towards the place brings it in from the edges of the screen, where the controls are.
        const Vec2 toPlace = aims.front() - view.centre;
        const float distance = glm::length(toPlace);
        for (float moved = searchStep; moved <= distance; moved += searchStep) {
            const Vec2 centre = glm::clamp(view.centre + toPlace * (moved / distance), view.allowedCentres.min,
                                           view.allowedCentres.max);
            if (!IsCovered(view, centre, places, controls))
                return centre - view.centre;
        }
    }
    return Vec2(0);
}

}
