/*
 * Shows a two-sided card and turns it over by swapping the visible face while the card is edge-on.
 * Configure fills both sides in advance, so a flip only toggles which one is active. The two
 * halves of a flip share one tween handle, which is also what blocks a second flip.
 */
#include "ui/popups/FlippableCard.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/definitions/ItemDef.h"

namespace Brindlecove::UI {

using namespace Engine;

void FlippableCard::Describe(Fields& fields) {
    fields("_title", _title);
    fields("_subtitle", _subtitle);
    fields("_backText", _backText);
    fields("_front", _front);
    fields("_back", _back);
    fields("_flipDuration", _flipDuration);
    fields.Operation("Flip", this, &FlippableCard::Flip);
}

void FlippableCard::Configure(const CollectableCardDef& card) {
    _front->SetSprite(card.Front());
    _back->SetSprite(card.Back());
    _title->SetText(card.displayName);
    _subtitle->SetText(card.description);
    _backText->SetText(card.Text());
}

void FlippableCard::OnActivated() {
    // The card may have been put away in the middle of a flip.
    turn.Kill();
    Owner().SetEulerAngles({});
    ShowFace(false);
}

void FlippableCard::Flip() {
    static constexpr Vec3 edgeOn{0, 90, 0};
    if (IsFlipping())
        return;
    const float half = _flipDuration / 2;
    turn = Tweens::Rotate(Owner(), edgeOn, half).OnComplete([this, half] {
        ShowFace(!isFlipped);
        // Jumping from 90 to -90 degrees goes unseen edge-on, and lets the second half end at 0
        // with the new face unmirrored.
        Owner().SetEulerAngles(-edgeOn);
        turn = Tweens::Rotate(Owner(), Vec3(0), half).SetEase(Ease::OutExpo);
    });
}

void FlippableCard::ShowFace(bool back) {
    isFlipped = back;
    _front->Owner().SetActive(!back);
    _back->Owner().SetActive(back);
}

}
