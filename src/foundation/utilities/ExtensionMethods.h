#pragma once

#include "engine/core/Ref.h"

namespace Brindlecove::Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}

namespace Brindlecove {

/// Showing and hiding parts of the interface without deactivating them.
namespace ExtensionMethods {

void SetVisible(Engine::CanvasGroup& group, bool visible);
bool IsVisible(const Engine::CanvasGroup& group);
void SetVisible(Engine::Image& image, bool visible, float visibleAlpha = 1);
/// The button's label.
Engine::Ref<Engine::Text> Text(const Engine::Button& button);

}

}
