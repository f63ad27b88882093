#pragma once

#include "ui/framework/UIElement.h"

#include <string>

namespace Brindlecove::Engine {
class Image;
class Sprite;
class Text;
}

namespace Brindlecove {
class QuestGraph;
}

namespace Brindlecove::UI::Menus {

/// A page of the notifications menu. Its one button is always selected, so it needs no prompts.
class NotificationPage : public UIElement {
public:
    void SetButtonIcons(const Services::UIButtonIconSet&) override {}
};

/// A titled message, such as the sandbox's how-to.
class MessagePage : public NotificationPage {
public:
    void Describe(Engine::Fields& fields) override;
    void Configure(const std::string& title, const std::string& message);

    Engine::Ref<Engine::Text> Title() const { return _title; }
    Engine::Ref<Engine::Text> Text() const { return _text; }

private:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _text;
};

/// Presents an item, a skill or a sum of gold.
class NewItemPage : public NotificationPage {
public:
    void Describe(Engine::Fields& fields) override;
    void Configure(const std::string& title, const std::string& description, const Engine::Ref<Engine::Sprite>& image);

    Engine::Ref<Engine::Text> Title() const { return _title; }
    Engine::Ref<Engine::Text> Text() const { return _text; }
    Engine::Ref<Engine::Image> Image() const { return _image; }

private:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _image;
};

/// Celebrates a completed quest.
class QuestPage : public NotificationPage {
public:
    void Describe(Engine::Fields& fields) override;
    void Configure(const QuestGraph& quest);

    Engine::Ref<Engine::Text> QuestName() const { return _questName; }

private:
    Engine::Ref<Engine::Text> _questName;
};

/// Stops the game while the gamepad in use is gone.
class ControllerDisconnectedPage : public NotificationPage {};

}
