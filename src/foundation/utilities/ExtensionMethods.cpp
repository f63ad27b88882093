/*
 * Shows and hides interface elements through alpha and input flags, so that a hidden one also
 * stops catching the pointer.
 */
#include "foundation/utilities/ExtensionMethods.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Brindlecove {

using namespace Engine;

void ExtensionMethods::SetVisible(CanvasGroup& group, bool visible) {
    group.SetAlpha(visible ? 1 : 0);
    group.SetBlocksRaycasts(visible);
    group.SetInteractable(visible);
}

// The strict counterpart of SetVisible: all three settings must match, so a group faded to an
// alpha of 0.5 counts as not visible.
bool ExtensionMethods::IsVisible(const CanvasGroup& group) {
    return group.BlocksRaycasts() && group.Alpha() == 1 && group.Interactable();
}

void ExtensionMethods::SetVisible(Image& image, bool visible, float visibleAlpha) {
    image.SetAlpha(visible ? visibleAlpha : 0);
    image.raycastTarget = visible;
}

Ref<Engine::Text> ExtensionMethods::Text(const Button& button) {
    return button.GetComponentInChildren<Engine::Text>();
}

}
