#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class Image;
class Text;
}

namespace Brindlecove {
class CollectableCardDef;
}

namespace Brindlecove::UI {

/// A collectable card that turns over about its vertical axis. It always appears face up.
class FlippableCard : public Engine::Component {
public:
    /// Declares the operation `Flip` too.
    void Describe(Engine::Fields& fields) override;

    void Configure(const CollectableCardDef& card);
    /// Ignored while the card is turning.
    void Flip();

    Engine::Ref<Engine::Text> Title() const { return _title; }
    Engine::Ref<Engine::Text> Subtitle() const { return _subtitle; }
    Engine::Ref<Engine::Text> BackText() const { return _backText; }
    Engine::Ref<Engine::Image> Front() const { return _front; }
    Engine::Ref<Engine::Image> Back() const { return _back; }
    float FlipDuration() const { return _flipDuration; }
    bool IsFlipped() const { return isFlipped; }
    bool IsFlipping() const { return turn.IsActive(); }

protected:
    void OnActivated() override;

private:
    void ShowFace(bool back);

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _subtitle;
    Engine::Ref<Engine::Text> _backText;
    Engine::Ref<Engine::Image> _front;
    Engine::Ref<Engine::Image> _back;
    float _flipDuration = 0;
    bool isFlipped = false;
    /// The half of the flip that is running.
    Engine::Tween turn;
};

}
