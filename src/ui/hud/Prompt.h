#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace Brindlecove {

/// Puts the picture of a key or button on an image, whose object is deactivated when there is none.
inline void ShowPrompt(Engine::Image& image, const Engine::Ref<Engine::Sprite>& prompt) {
    image.Owner().SetActive(static_cast<bool>(prompt));
    if (prompt)
        image.SetSprite(prompt);
}

}
