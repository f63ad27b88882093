/*
 * Declares a button that reports its level to listeners instead of acting on it. Selecting raises
 * one event, while submitting or pressing with the pointer raises the other. The unlocked state is
 * a copy taken at activation, and the getters hand out the wired parts and colours.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove::Engine {
class Text;
class Toggle;
}

namespace Brindlecove {

class LevelDef;

/// Beside a toggle: one level of the level selection. It looks up whether the level is unlocked whenever it is
/// activated.
class LevelButton : public Engine::Component,
                    public Engine::ISubmitHandler,
                    public Engine::ISelectHandler,
                    public Engine::IPointerDownHandler {
public:
    void Describe(Engine::Fields& fields) override;

    void OnSubmit(const Engine::EventData& eventData) override;
    void OnSelect(const Engine::EventData& eventData) override;
    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    /// Bind the toggle's `onValueChanged` to this.
    void OnSelectionChanged(bool isOn);

    // As of the last activation; a level unlocked while the button is active shows here after the
    // next one.
    bool IsUnlocked() const { return isUnlocked; }
    Engine::Ref<LevelDef> GetLevelDef() const { return _levelDef; }
    Engine::Ref<Engine::Toggle> GetToggle() const { return _toggle; }
    Engine::Ref<Engine::Text> GetText() const { return _text; }
    Engine::Color LockedColor() const { return _lockedColor; }
    Engine::Color NormalColor() const { return _normalColor; }
    Engine::Color SelectedColor() const { return _selectedColor; }

    // Raised at once on a submit, but one frame late on a pointer press.
    Engine::Event<Engine::Ref<LevelDef>> SubmitEvent;
    // Raised after the toggle has been switched on, so listeners find it on.
    Engine::Event<Engine::Ref<LevelDef>> SelectEvent;

protected:
    void OnActivated() override;

private:
    bool isUnlocked = false;
    Engine::Ref<LevelDef> _levelDef;
    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::Text> _text;
    Engine::Color _lockedColor;
    Engine::Color _normalColor;
    Engine::Color _selectedColor;
};

}
