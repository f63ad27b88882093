#pragma once

#include "engine/core/Component.h"
#include "ui/framework/IUserInterface.h"

namespace Brindlecove::Engine {
class AudioClip;
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
}

namespace Brindlecove {

class Tween2D;

/// A message panel that comes in with the tween on its object, and hides itself after a while.
class NotificationUI : public Engine::Component, public IUserInterface {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(std::string newTitle, std::string newMessage, std::vector<Engine::Ref<Engine::Sprite>> sprites = {});

    void Flush() override;
    void Show() override;
    void Hide() override;
    /// Hides a panel that shows and shows a hidden one, for a button that both opens and closes it.
    void Toggle();
    /// An empty title or message leaves its label as it is.
    void Refresh() override;

    std::string uiId;
    std::string title;
    std::string message;
    std::vector<Engine::Ref<Engine::Sprite>> images;
    bool requiresConfirmation = false;
    /// In seconds; 0 or less for a panel that stays.
    float autoCloseCooldown = 10;
    Engine::Event<> onHidden;
    Engine::Ref<Engine::Text> titleTextObject;
    Engine::Ref<Engine::Text> messageTextObject;
    std::vector<Engine::Ref<Engine::Image>> imageObjects;
    Engine::Ref<Engine::Button> confirmationButton;
    Engine::Ref<Engine::AudioClip> openSoundEffect;

protected:
    void OnCreated() override;
    void OnFrame() override;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Tween2D> tween;
    float currentAutoCloseCooldown = 0;
};

}
