#pragma once

#include "engine/ui/RectTransform.h"

/// Layout groups and size fitters do their work late in each frame in which something changed, before the picture.
namespace Brindlecove::Engine::Layout {

/// Lays out the object and all beneath it at once, for code that needs the sizes and positions now.
void RebuildNow(SceneObject& object);

/// Says that the object's size, or the size that it would like, has changed.
void MarkDirty(SceneObject& object);

/// The length that an object would like: its `LayoutElement`'s, else its layout group's, else its text's or picture's.
float PreferredLength(const SceneObject& object, Axis axis);

}
