#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/events/Handlers.h"

namespace Brindlecove::Engine {
class Image;
class Sprite;
class Toggle;
}

namespace Brindlecove::UI::CharacterEditor {

/// One choice of the character editor: a toggle in a frame, locked until the player has earned it. Pressed while
/// locked, it refuses and shows its note on how it is earned for a while. The keys and a gamepad still move onto a
/// locked one, which shows its note for as long as it is selected, and on from it, since its toggle is switched off.
class Option : public Engine::Component,
               public Engine::IPointerClickHandler,
               public Engine::ISubmitHandler,
               public Engine::ISelectHandler,
               public Engine::IDeselectHandler,
               public Engine::IMoveHandler {
public:
    void Describe(Engine::Fields& fields) override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    void OnSubmit(const Engine::EventData& eventData) override;
    void OnSelect(const Engine::EventData& eventData) override;
    void OnDeselect(const Engine::EventData& eventData) override;
    void OnMove(const Engine::MoveEventData& eventData) override;

    /// Sets the lock and the toggle from the player data.
    virtual void CheckLockedState() = 0;
    /// Bind the toggle's `onValueChanged` to this.
    virtual void OnOptionValueChanged(bool selected);

    void SetLocked() { ApplyLock(true); }
    void SetUnlocked() { ApplyLock(false); }
    void SetSelectionActive();
    void SetSelectionInactive();
    void SetSelectionNormalAlpha(float alpha);

    bool IsLocked() const { return isLocked; }
    bool IsAlwaysUnlocked() const { return isAlwaysUnlocked; }
    bool IsOn() const;
    Engine::Ref<Engine::Toggle> GetToggle() const { return _toggle; }
    Engine::Ref<Engine::Image> SelectionImage() const { return _selectionImage; }
    Engine::Ref<Engine::SceneObject> Lock() const { return _lock; }
    Engine::Ref<Engine::Sprite> ActiveSprite() const { return _activeSprite; }
    Engine::Ref<Engine::Sprite> SelectedSprite() const { return _selectedSprite; }
    Engine::Ref<Engine::SceneObject> LockNote() const { return _lockNote; }

protected:
    void OnCreated() override;
    void OnActivated() override;

    void ApplyLock(bool locked);

private:
    void ExplainLock();
    void ShowLockNote(bool shown);
    /// Puts the note clear of the rows of options.
    void PlaceLockNote();
    /// Hides the note that another option of the page is showing.
    void HideOtherLockNotes();
    Engine::Routine HideLockNoteLater();

    bool isLocked = false;
    bool isAlwaysUnlocked = false;
    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::Image> _selectionImage;
    Engine::Ref<Engine::SceneObject> _lock;
    /// The frames for on and for off.
    Engine::Ref<Engine::Sprite> _activeSprite;
    Engine::Ref<Engine::Sprite> _selectedSprite;
    /// Optional: says how a locked option is earned.
    Engine::Ref<Engine::SceneObject> _lockNote;
    Engine::RoutineHandle lockNoteTimer;
};

}
