/*
 * Keeps a count of the weight that levers give and opens or shuts the door by it. AddInput and
 * RemoveInput change only the count and the glow; Open and Close then judge the count. A caller
 * must therefore change the weight first and ask for the move second, as Lever does.
 */
#include "world/props/Door.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManager.h"
#include "world/props/Lever.h"

namespace Brindlecove {

using namespace Engine;

void Door::Describe(Fields& fields) {
    fields("closedSprite", closedSprite).Means("its picture when shut");
    fields("openSprite", openSprite).Means("its picture when open");
    fields("openSound", openSound, "sound").Means("the sound as it opens");
    fields("closeSound", closeSound, "sound").Means("the sound as it shuts");
    fields("startsOpened", startsOpened).Means("it is open when the region is entered");
    fields("requiredUnlockInputs", requiredUnlockInputs).Means("how much weight from levers and plates opens it");
    fields("_highlightObject", _highlightObject)
        .Means("an object that glows while it holds some weight, but too little");
    fields.Operation("Open", this, &Door::Open);
    fields.Operation("Close", this, &Door::Close);
    fields.Operation("AddInput", this, &Door::AddInput);
    fields.Operation("RemoveInput", this, &Door::RemoveInput);
}

void Door::Validate(Validator& validator) const {
    validator.Require(GetComponent<SpriteRenderer>() && GetComponent<BoxCollider2D>(),
                      "a door needs a SpriteRenderer and a BoxCollider2D");
}

void Door::OnCreated() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    boxCollider = GetComponent<BoxCollider2D>();
    spriteRenderer->sprite = closedSprite;
}

void Door::OnBegin() {
    if (_highlightObject)
        _highlightObject->SetActive(false);
}

void Door::Open() {
    // With 2 required and two levers of weight 1, the first call finds 1 and returns, and the
    // second finds 2 and opens. Calls on an open door return here, so the sound is not repeated.
    if (isOpen || !CheckUnlockCondition())
        return;
    SetOpen(true);
    Highlight(false);
}

void Door::Close() {
    // With 2 required and 3 held, taking 1 away leaves 2 and the door stays open; taking another
    // leaves 1, and it shuts and glows.
    if (!isOpen || !CheckLockCondition())
        return;
    SetOpen(false);
    // A door shut by one of several levers still glows for those that stay on.
    Highlight(currentUnlockInputs > 0);
}

void Door::SetOpen(bool open) {
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->Play(open ? openSound : closeSound);
    isOpen = open;
    spriteRenderer->sprite = open ? openSprite : closedSprite;
    // The collider is what blocks the way, so it is off while the door is open.
    boxCollider->SetEnabled(!open);
}

void Door::AddInput(int weight) {
    currentUnlockInputs += weight;
    // Glows even when the weight is now enough; the Open that follows puts the glow out.
    if (!isOpen)
        Highlight(true);
}

// An open door with weight left keeps its glow as it is, since Close settles it if the door shuts.
void Door::RemoveInput(int weight) {
    currentUnlockInputs -= weight;
    if (currentUnlockInputs <= 0)
        Highlight(false);
    else if (!isOpen)
        Highlight(true);
}

void Door::Highlight(bool isOn) {
    if (_highlightObject)
        _highlightObject->SetActive(isOn);
    // Levers enter themselves in this set in their OnBegin. Lever::Highlight switches only the
    // lever's own object, so the call does not come back here.
    for (const Ref<Lever>& lever : ConnectedLevers) {
        if (lever)
            lever->Highlight(isOn);
    }
}

}
