#pragma once

#include "engine/animation/Tween.h"
#include "ui/framework/UIElement.h"

namespace Brindlecove::Engine {
class Button;
class Image;
class Text;
}

namespace Brindlecove::UI::Menus {

class SaveSlotElement;

/// Unrolls beneath a save slot, and asks whether to play it or, when it holds a game, to delete it.
class SlotDropdownPage : public UIElement {
public:
    using NoButtonClicked = std::function<void()>;

    struct DropdownDetails {
        void Describe(Engine::Fields& fields);

        std::string Question;
        std::string YesText;
        std::string NoText;
    };

    struct ButtonComponents {
        void Describe(Engine::Fields& fields);

        Engine::Ref<Engine::Button> Button;
        Engine::Ref<Engine::Text> Text;
        Engine::Ref<Engine::Image> Icon;
    };

    void Describe(Engine::Fields& fields) override;
    void SetButtonIcons(const Services::UIButtonIconSet& icons) override;
    void Initialize() override;
    void Show() override;
    /// Unless forced it rolls up first, and raises `CloseEvent` only then.
    void Hide(bool force) override;

    void Configure(const Engine::Ref<SaveSlotElement>& slot);
    void Delete();

    /// When it is fully open.
    float Height() const { return height; }
    Engine::Ref<SaveSlotElement> BoundSlot() const { return boundSlot; }

    Engine::Event<> PlayEvent;
    Engine::Event<> DeleteEvent;
    NoButtonClicked OnNoButtonClicked;

protected:
    void OnBegin() override;
    void OnLateFrame() override;

private:
    Engine::Tween RollTo(float endHeight);
    void SetOpenHeight(float openHeight);

    float height = 0;
    Engine::Ref<Engine::Text> _question;
    ButtonComponents _yes;
    ButtonComponents _no;
    Engine::Ref<Engine::Button> _exitButton;
    DropdownDetails _newSaveDetails;
    DropdownDetails _oldSaveDetails;
    Engine::Ref<SaveSlotElement> boundSlot;
    Engine::Tween roll;
};

}
