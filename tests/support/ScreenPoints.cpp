/*
 * Turns a name or a label into an object and that object into a pixel that a gesture can aim at.
 * The search and the point calculation lean on each other: the search asks for the centre of each
 * candidate to see what the pointer would hit there.
 */
#include "support/ScreenPoints.h"

#include "engine/core/Objects.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"

namespace Brindlecove::Testing {

using namespace Engine;

Ref<SceneObject> FindOnScreen(std::string_view pathOrLabel) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<RectTransform>& rect : FindComponents<RectTransform>()) {
        // The slash put before both sides makes the match start at a whole name: "Save" fits
        // "Pause/Save" but not "Pause/AutoSave".
        if (("/" + rect->Owner().Path()).ends_with("/" + std::string(pathOrLabel)))
            found.emplace_back(rect->Owner());
    }
    for (const Ref<Text>& label : FindComponents<Text>()) {
        if (label->GetText() != pathOrLabel)
            continue;
        // A label inside a control stands for the control, so the caller gets the object that
        // reacts to a press.
        const Ref<Selectable> control = label->GetComponentInParent<Selectable>();
        found.emplace_back(control ? control->Owner() : label->Owner());
    }
    if (found.empty())
        throw std::runtime_error("nothing on the screen is called or reads " + std::string(pathOrLabel));

    const auto reachable = std::ranges::find_if(found, [](const Ref<SceneObject>& object) {
        const Ref<SceneObject> hit = EventSystem::Current().ObjectAt(ScreenPointOf(*object));
        return hit && hit->IsInside(*object);
    });
    // When the pointer reaches none of them, the first match still comes back, path matches before
    // labels.
    return reachable != found.end() ? *reachable : found.front();
}

Vec2 ScreenPointOf(const SceneObject& object, Vec2 fraction) {
    const RectTransform& rect = *object.GetComponent<RectTransform>();
    return rect.LocalToScreen(rect.LocalRect().min + fraction * rect.Size());
}

Vec2 ScreenPointOf(std::string_view pathOrLabel, Vec2 fraction) {
    return ScreenPointOf(*FindOnScreen(pathOrLabel), fraction);
}

std::string SelectedName() {
    const Ref<SceneObject> selected = EventSystem::Current().Selected();
    return selected ? selected->Name() : "";
}

}
