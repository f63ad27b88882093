#pragma once

#include "engine/core/SceneObject.h"

#include <string_view>

/// Finding controls as a player would: `hands.Click(ScreenPointOf("Play"))`. Each throws, which fails the test, when
/// there is no such thing.
namespace Brindlecove::Testing {

/// The active object whose path ends like this ("Pause/Save"), or else the active control, or label, that reads so.
/// Of several, the first that the pointer can reach.
Engine::Ref<Engine::SceneObject> FindOnScreen(std::string_view pathOrLabel);

/// A point of the object's rectangle in screen pixels: (0, 0) is its lower-left corner and (1, 1) its upper-right.
Engine::Vec2 ScreenPointOf(const Engine::SceneObject& object, Engine::Vec2 fraction = Engine::Vec2(0.5f));
Engine::Vec2 ScreenPointOf(std::string_view pathOrLabel, Engine::Vec2 fraction = Engine::Vec2(0.5f));

/// The name of the selected object; empty when nothing is selected.
std::string SelectedName();

}
