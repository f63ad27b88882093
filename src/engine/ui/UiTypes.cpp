/*
 * Adds the toolkit's component types to a type registry: basic parts, layout, controls, then
 * triggers and on-screen controls. A new component needs its header included here and its name in
 * one of the lists.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/BitmapImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/CursorTarget.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/OnScreenControls.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Brindlecove::Engine {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasGroup, Mask, Image, BitmapImage, Text>();
    // Names the three kinds of group but not LayoutGroup, the type by which UiSystem looks them
    // up.
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, SizeFitter>();
    types.Add<Selectable, Button, Toggle, ToggleGroup, Slider, ScrollView, InputField>();
    types.Add<EventTrigger, DragTrigger, OnScreenButton, OnScreenStick, CursorTarget>();
}

}
