#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Brindlecove::WayOnView {

// Keeps the way on in sight: where the camera looks, the places that the player is led to lie clear of the on-screen
// controls wherever they show, so that a finger or the mouse can be put on them and the player sees them whole.

/// The points that a player aims for at a place: its middle, its ring, and whoever stands there, from feet to head.
std::vector<Engine::Vec2> AimsAt(Engine::Vec2 place, float ring, bool person);

/// A view that the camera could take: its centre, its scale, and the centres that the bounds of the region allow.
struct View {
    Engine::Vec2 centre{0};
    float pixelsPerUnit = 1;
    Engine::Vec2 screenSize{0};
    Engine::Rect allowedCentres;
};

/// The nearest centre to `wanted` that keeps a view of that half-size inside the bounds.
Engine::Vec2 KeepInside(Engine::Vec2 wanted, const Engine::Rect& bounds, Engine::Vec2 halfView);

/// Every centre that `KeepInside` can give.
Engine::Rect AllowedCentres(const Engine::Rect& bounds, Engine::Vec2 halfView);

/// Whether a control's rectangle covers one of the aims that show on the screen, seen from that centre, or one of the
/// points that must show lies under a control, under one of `overMustShow` (panels that only those points are kept
/// clear of) or off the screen.
bool IsCovered(const View& view, Engine::Vec2 centre, const std::vector<std::vector<Engine::Vec2>>& places,
               const std::vector<Engine::Rect>& controls, const std::vector<Engine::Vec2>& mustShow = {},
               const std::vector<Engine::Rect>& overMustShow = {});

/// How far the camera should move from the view's centre, towards a place that a control covers, until none is
/// covered and every point that must show shows; zero when nothing is covered, or when no such move inside the bounds
/// clears them all.
Engine::Vec2 ClearingShift(const View& view, const std::vector<std::vector<Engine::Vec2>>& places,
                           const std::vector<Engine::Rect>& controls, const std::vector<Engine::Vec2>& mustShow = {},
                           const std::vector<Engine::Rect>& overMustShow = {});

/// As `ClearingShift`, but to the nearest centre nearby in any direction: a panel in the middle of the screen, or
/// controls on both sides of a place, are looked past sideways.
Engine::Vec2 NearestClearShift(const View& view, const std::vector<std::vector<Engine::Vec2>>& places,
                               const std::vector<Engine::Rect>& controls, const std::vector<Engine::Vec2>& mustShow,
                               const std::vector<Engine::Rect>& overMustShow = {});

}
