/*
 * Lists the events under the names by which content binds them; the handler overrides in the class
 * raise them, passing pointer data along where there is any.
 */
#include "engine/ui/events/EventTrigger.h"

#include "engine/content/Fields.h"

namespace Brindlecove::Engine {

void EventTrigger::Describe(Fields& fields) {
    fields("onSelect", onSelect);
    fields("onDeselect", onDeselect);
    fields("onSubmit", onSubmit);
    fields("onPointerDown", onPointerDown);
    fields("onPointerUp", onPointerUp);
    fields("onPointerClick", onPointerClick);
}

void DragTrigger::Describe(Fields& fields) {
    fields("onBeginDrag", onBeginDrag);
    fields("onDrag", onDrag);
    fields("onEndDrag", onEndDrag);
    fields("onDrop", onDrop);
}

}
