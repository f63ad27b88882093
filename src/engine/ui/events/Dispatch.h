#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/Selectable.h"

/// How the event system finds handlers and calls them.
namespace Brindlecove::Engine::Dispatch {

/// Tells every active handler on the object. One that fails does not keep the notice from the others.
template <class Handler, class Data>
void Send(Ref<SceneObject> target, void (Handler::*notice)(const Data&), const Data& data) {
    if (!target)
        return;
    for (const Ref<Handler>& handler : target->GetComponents<Handler>()) {
        const Ref<Component> component = handler.template As<Component>();
        if (component && component->IsActiveAndEnabled())
            Guarded(*component, "an interface handler", [&] { (handler.Get()->*notice)(data); });
    }
}

/// The nearest object, from `start` upwards, with an active component that is one of `Handlers`.
template <class... Handlers>
Ref<SceneObject> Nearest(Ref<SceneObject> start) {
    for (; start; start = start->Parent())
        for (const auto& component : start->Components())
            if (component->IsActiveAndEnabled() && (dynamic_cast<Handlers*>(component.get()) || ...))
                return start;
    return nullptr;
}

/// The object, unless it carries a control that is not interactable.
inline Ref<SceneObject> IfResponsive(const Ref<SceneObject>& object) {
    const Ref<Selectable> control = object ? object->GetComponent<Selectable>() : nullptr;
    return !control || control->IsInteractable() ? object : nullptr;
}

}
