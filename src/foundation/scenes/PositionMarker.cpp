/*
 * Compares names with a marker's labels, and hides the marker's sprite once the scene runs.
 */
#include "foundation/scenes/PositionMarker.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove {

using namespace Engine;

void PositionMarker::Describe(Fields& fields) {
    fields("labels", labels)
        .Means("the names by which quests and exits find this place; `default` is where the player arrives unless told "
               "otherwise");
}

bool PositionMarker::HasLabel(std::string_view label) const {
    return Contains(labels, label);
}

void PositionMarker::UpdateAll() {
    // Replaces the whole list, so `default` and other labels set by hand are lost unless the
    // object has that name.
    for (const Ref<PositionMarker>& marker : FindComponents<PositionMarker>())
        marker->labels = {marker->Owner().Name()};
}

void PositionMarker::OnBegin() {
    // A marker without a sprite is left alone.
    if (const Ref<SpriteRenderer> pin = GetComponentInChildren<SpriteRenderer>())
        pin->SetEnabled(false);
}

}
