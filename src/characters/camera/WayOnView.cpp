#include "characters/camera/WayOnView.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace Brindlecove::WayOnView {

using namespace Engine;

namespace {

constexpr int ringPoints = 16;
/// A person stands about this tall over their feet.
constexpr float personHeight = 2;
constexpr int personPoints = 4;
/// The camera looks for a clear view in steps of this many world units.
constexpr float searchStep = 0.25f;
/// Round the centre, the camera looks for a clear view in coarser steps, as far as half a view's height.
constexpr float nearbyStep = 0.5f;
constexpr float nearbyReach = 5;
/// How far inside the screen's edges, in world units, a point that must show stands: about half a body.
constexpr float mustShowInset = 0.5f;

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
               const std::vector<Rect>& controls, const std::vector<Vec2>& mustShow,
               const std::vector<Rect>& overMustShow) {
    const Rect screen{{0, 0}, view.screenSize};
    // A point that must show stands well inside the screen, not on its edge.
    const Rect inside{Vec2(mustShowInset * view.pixelsPerUnit), view.screenSize - mustShowInset * view.pixelsPerUnit};
    for (const Vec2& point : mustShow) {
        const Vec2 seen = OnScreen(view, centre, point);
        const auto hides = [seen](const Rect& rect) { return rect.Contains(seen); };
        if (!inside.Contains(seen) || std::ranges::any_of(controls, hides) || std::ranges::any_of(overMustShow, hides))
            return true;
    }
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

Vec2 ClearingShift(const View& view, const std::vector<std::vector<Vec2>>& places, const std::vector<Rect>& controls,
                   const std::vector<Vec2>& mustShow, const std::vector<Rect>& overMustShow) {
    if (!IsCovered(view, view.centre, places, controls, mustShow, overMustShow))
        return Vec2(0);
    const auto clears = [&](Vec2 centre) { return !IsCovered(view, centre, places, controls, mustShow, overMustShow); };
    const auto allowed = [&view](Vec2 centre) {
        return glm::clamp(centre, view.allowedCentres.min, view.allowedCentres.max);
    };
    // Turning towards a covered place brings it in from the edges of the screen, where the controls are.
    const auto turnTowards = [&](Vec2 place) -> std::optional<Vec2> {
        const Vec2 toPlace = place - view.centre;
        const float distance = glm::length(toPlace);
        for (float moved = searchStep; moved <= distance; moved += searchStep) {
            const Vec2 centre = allowed(view.centre + toPlace * (moved / distance));
            if (clears(centre))
                return centre - view.centre;
        }
        return std::nullopt;
    };
    for (const std::vector<Vec2>& aims : places) {
        if (aims.empty() || !IsCovered(view, view.centre, {aims}, controls))
            continue;
        if (const std::optional<Vec2> shift = turnTowards(aims.front()))
            return *shift;
    }
    if (!mustShow.empty() && IsCovered(view, view.centre, {}, controls, mustShow, overMustShow)) {
        if (const std::optional<Vec2> shift = turnTowards(mustShow.front()))
            return *shift;
    }
    return Vec2(0);
}

Vec2 NearestClearShift(const View& view, const std::vector<std::vector<Vec2>>& places,
                       const std::vector<Rect>& controls, const std::vector<Vec2>& mustShow,
                       const std::vector<Rect>& overMustShow) {
    if (!IsCovered(view, view.centre, places, controls, mustShow, overMustShow))
        return Vec2(0);
    const auto clears = [&](Vec2 centre) { return !IsCovered(view, centre, places, controls, mustShow, overMustShow); };
    // A panel in the middle of the screen, or controls on both sides, are looked past sideways: the nearest clear
    // centre, ring by ring.
    const int rings = static_cast<int>(nearbyReach / nearbyStep);
    for (int ring = 1; ring <= rings; ++ring) {
        std::optional<Vec2> nearest;
        for (int x = -ring; x <= ring; ++x) {
            for (int y = -ring; y <= ring; ++y) {
                if (std::max(std::abs(x), std::abs(y)) != ring)
                    continue;
                const Vec2 centre =
                    glm::clamp(view.centre + nearbyStep * Vec2(x, y), view.allowedCentres.min, view.allowedCentres.max);
                if ((!nearest || Distance(centre, view.centre) < Distance(*nearest, view.centre)) && clears(centre))
                    nearest = centre;
            }
        }
        if (nearest)
            return *nearest - view.centre;
    }
    return Vec2(0);
}

}
