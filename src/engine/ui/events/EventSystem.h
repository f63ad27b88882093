#pragma once

#include "engine/core/System.h"
#include "engine/ui/events/DirectionSteps.h"
#include "engine/ui/events/Handlers.h"

#include <map>
#include <memory>
#include <string>

namespace Brindlecove::Engine {

class PointerTracker;
class Selectable;
class UiInput;
class VirtualMouseInput;

/// Keeps the interface's one selection, and turns input into the notices of `Handlers.h` at the start of each frame.
///
/// It reads its own copy of the "UI" actions, whichever map the game has made current, and runs on unscaled time. A
/// press that the game answers by changing the map or the selection is spent: it does not act here as well.
class EventSystem : public System {
public:
    static EventSystem& Current() { return GetSystem<EventSystem>(); }

    EventSystem();
    ~EventSystem() override;

    void OnInput() override;

    Ref<SceneObject> Selected() const { return selected; }
    /// Tells the old object and then the new one, unless they are the same. None clears the selection. An inactive
    /// object can be selected: it hears nothing, and shows as selected once it is active.
    void SetSelected(Ref<SceneObject> object, const EventData& cause = {});
    /// Whether the player made the present selection by pointing.
    bool SelectedByPointer() const { return selectedByPointer; }

    /// The object of the topmost graphic that catches the pointer at a screen point, or none.
    Ref<SceneObject> ObjectAt(Vec2 screenPoint) const;

    /// Replace the actions that point and click: "UI/Point" and "UI/Click" at first.
    void SetPointAction(const std::string& action);
    void SetClickAction(const std::string& action);

private:
    friend class Selectable;
    friend class VirtualMouseInput;

    void Navigate(Vec2 held);
    void Submit(const Ref<SceneObject>& target);

    std::unique_ptr<UiInput> input;
    std::map<int, std::unique_ptr<PointerTracker>> pointers;
    std::vector<Ref<Selectable>> activeControls;
    Ref<VirtualMouseInput> softwareCursor;
    Ref<SceneObject> selected;
    bool selectedByPointer = false;
    DirectionSteps steps;
};

}
