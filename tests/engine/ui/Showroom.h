/*
 * Gives the UI tests a running game with one page on a canvas, access to its objects by path, and
 * a tolerant comparison for points. The constructor writes the page as a template file, spawns it
 * and runs one frame, so a test starts with that frame's layout done.
 */
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "support/Hands.h"
#include "support/HeadlessGame.h"
#include "support/ScreenPoints.h"

#include <gtest/gtest.h>

namespace Brindlecove::Testing {

/// A game with one canvas that holds the objects given as JSON.
struct Showroom {
    // children is a comma-separated list of JSON objects without the brackets; canvasFields is a
    // whole object.
    explicit Showroom(const std::string& children, const std::string& canvasFields = "{}")
        : game({.files = {{"Page.json", R"({"type": "Template", "components": {"Canvas": )" + canvasFields +
                                            R"(}, "children": [)" + children + "]}"}}}),
          root(game.Spawn("Page")) {
        game.Step();
    }

    Engine::SceneObject& At(std::string_view path) const { return *root->Find(path); }
    template <class T>
    T& Get(std::string_view path) const {
        return *At(path).GetComponent<T>();
    }
    Engine::RectTransform& RectOf(std::string_view path) const { return Get<Engine::RectTransform>(path); }
    void Select(std::string_view path) const { Engine::EventSystem::Current().SetSelected(At(path)); }

    // Must stay ahead of root and hands, which are built from it and destroyed before it.
    HeadlessGame game;
    Engine::Ref<Engine::SceneObject> root;
    Hands hands{game};
};

inline testing::AssertionResult Near(Engine::Vec2 actual, Engine::Vec2 expected, float tolerance = 0.05f) {
    // The tolerance is on the distance, not on each axis: 0.04 off on both is 0.057 and fails.
    if (Engine::Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << ", " << actual.y << " is not " << expected.x << ", "
                                       << expected.y;
}

/// A copy of one of the shipped widgets at a position, with changes to its other components.
inline std::string Widget(std::string_view kind, std::string_view name, Engine::Vec2 position,
                          std::string_view components = "") {
    // Doubled braces come out single. components holds further members without outer braces.
    return fmt::format(R"({{"name": "{}", "template": "Templates/UI/{}",
                          "components": {{"RectTransform": {{"position": [{}, {}]}}{}{}}}}})",
                       name, kind, position.x, position.y, components.empty() ? "" : ",", components);
}

}
