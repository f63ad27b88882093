/*
 * Turns toggles and things standing on a plate into weight on doors. Visitors reach Activate
 * through OnAreaEntered, directly for a plate and through Toggle for a switch; OnAreaExited and
 * the timer in OnFrame lead back to Deactivate. AddDoorInput and RemoveDoorInput keep inputsGiven
 * in step with what the doors were given. The levers share a list of those that are active and a
 * flag for the ticking sound.
 */
#include "world/props/Lever.h"

#include "characters/entities/Entity.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManager.h"
#include "world/props/Door.h"
#include "world/props/PushableProp.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr std::string_view leverSound = "sfx-ancientleverbutton";
constexpr float releaseVolume = 0.3f;
constexpr float secondsBetweenToggles = 0.2f;
/// Brakes a pushed prop, so that it tends to stop on the plate.
constexpr float propSpeedKept = 0.4f;

std::vector<Ref<Lever>>& Listed() {
    static std::vector<Ref<Lever>> levers;
    return levers;
}

/// Also drops those that went with a world that ended without taking its leave of them.
void Unlist(const Lever* lever) {
    std::erase_if(Listed(), [lever](const Ref<Lever>& listed) { return !listed || listed == lever; });
}

}

const std::vector<Ref<Lever>>& Lever::InWorld() {
    // With no lever given, this removes just the empty references, so callers get a list without
    // them.
    Unlist(nullptr);
    return Listed();
}

bool Lever::HoldsADoorShut() const {
    return requiresPressure &&
           std::ranges::any_of(doorsToOpen, [](const Ref<Door>& door) { return door && !door->isOpen; });
}

bool Lever::IsPressedBy(const SceneObject& object) const {
    return requiresPressure && std::ranges::any_of(pressureObjects, [&object](const Ref<SceneObject>& pressing) {
               return pressing == &object;
           });
}

void Lever::Describe(Fields& fields) {
    fields("isGold", isGold).Means("the gravity gun's gold magnet also toggles it, from afar");
    fields("requiresPressure", requiresPressure)
        .Means("a pressure plate: it gives its weight once for each thing that stands on it");
    fields("doorsToOpen", doorsToOpen).Means("the doors that it gives its weight to");
    fields("inputWeight", inputWeight).Means("how much weight it gives each door");
    fields("deactivationTime", deactivationTime).Means("seconds until it springs back; at 0 it never does");
    fields("deactivatedSprite", deactivatedSprite).Means("its picture when off");
    fields("activatedSprite", activatedSprite).Means("its picture when on");
    fields("timerClickSound", timerClickSound, "sound").Means("the tick while it counts down");
    fields("_highlightObject", _highlightObject).Means("an object shown while the player can use it");
}

void Lever::Validate(Validator& validator) const {
    validator.Require(GetComponent<SpriteRenderer>() && GetComponent<BoxCollider2D>(),
                      "a lever needs a SpriteRenderer and a BoxCollider2D");
    validator.Require(!Contains(doorsToOpen, Ref<Door>()), "doorsToOpen has an empty entry");
}

void Lever::OnCreated() {
    spriteRenderer = GetComponent<SpriteRenderer>();
    spriteRenderer->sprite = deactivatedSprite;
    boxCollider = GetComponent<BoxCollider2D>();
    // As a trigger it reports who enters and leaves instead of blocking them.
    boxCollider->SetTrigger(true);
    // The flag is static and outlives a region. Left set by a lever that went while it ticked, it
    // would keep later ones silent.
    isGlobalTimerClicking = false;
}

void Lever::OnActivated() {
    // Taken out first, so that a lever activated again is still listed once.
    Unlist(this);
    Listed().emplace_back(this);
}

void Lever::OnDeactivated() {
    Unlist(this);
}

void Lever::OnBegin() {
    Highlight(false);
    // Lets a door pass its glow on to its levers. The loop relies on doorsToOpen having no empty
    // entry, which Validate asks for.
    for (const Ref<Door>& door : doorsToOpen)
        door->ConnectedLevers.insert(this);
}

void Lever::OnFrame() {
    // A deactivationTime of 0 skips this, so such a lever stays on until something else turns it
    // off.
    if (isActivated && deactivationTime > 0)
        cooldown > 0 ? RunTimer() : Deactivate();
    if (toggleCooldown > 0)
        toggleCooldown -= Time::Delta();
}

void Lever::OnAreaEntered(Collider2D& other) {
    const Ref<SceneObject> visitor = other.Owner();
    // Something already counted gives no second weight if it enters again, say with another
    // collider.
    if (Contains(pressureObjects, visitor))
        return;
    // The brake works on switches as well as plates: a speed of 5 becomes 2. Visitors that are
    // neither a pushable prop nor an entity are ignored.
    if (const Ref<PushableProp> prop = visitor->GetComponent<PushableProp>())
        prop->speed *= propSpeedKept;
    else if (!visitor->GetComponent<Entity>())
        return;

    if (!requiresPressure)
        return Toggle();
    // Listed before Activate, which gives one input for each arrival and restarts the timer of a
    // timed plate.
    pressureObjects.push_back(visitor);
    Activate();
}

void Lever::OnAreaExited(Collider2D& other) {
    // Switches put nothing in this list, so for them leaving ends here and does not toggle.
    if (!RemoveFirst(pressureObjects, Ref<SceneObject>(other.Owner())))
        return;
    RemoveNone(pressureObjects);
    // Things that were destroyed on the plate are dropped from the list first, and their weight
    // goes back here. If three gave weight, one was destroyed and one now leaves, the count is 1
    // and the loop runs twice. After the timer has sprung back, inputsGiven is 0 and it does not
    // run.
    while (inputsGiven > PressureObjectsCount())
        RemoveDoorInput();
    if (pressureObjects.empty())
        Deactivate();
}

void Lever::Toggle() {
    if (toggleCooldown > 0)
        return;
    toggleCooldown = secondsBetweenToggles;
    isActivated ? Deactivate() : Activate();
}

void Lever::Highlight(bool isOn) {
    if (_highlightObject)
        _highlightObject->SetActive(isOn);
}

void Lever::Activate() {
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->Play(leverSound);
    isActivated = true;
    AddDoorInput();
    timerIndex = 0;
    // At 0, the first tick is due as soon as RunTimer next runs.
    timeToNextClick = 0;
    cooldown = deactivationTime;
    spriteRenderer->sprite = activatedSprite;
    if (deactivationTime > 0 && !isGlobalTimerClicking)
        isClickingTimer = isGlobalTimerClicking = true;
}

void Lever::Deactivate() {
    // A plate may have given its weight several times, and each call takes back one share.
    while (inputsGiven > 0)
        RemoveDoorInput();
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->Play(leverSound, releaseVolume);
    if (isClickingTimer)
        isGlobalTimerClicking = false;
    isActivated = false;
    spriteRenderer->sprite = deactivatedSprite;
}

void Lever::AddDoorInput() {
    ++inputsGiven;
    for (const Ref<Door>& door : doorsToOpen) {
        // The weight goes in before Open, which compares it with what the door requires.
        // inputsGiven rises once per call, however many doors there are.
        door->AddInput(inputWeight);
        door->Open();
    }
}

void Lever::RemoveDoorInput() {
    --inputsGiven;
    // A scene that is being left may take the doors away before whatever stands on the plate.
    RemoveNone(doorsToOpen);
    for (const Ref<Door>& door : doorsToOpen) {
        // The weight comes off before Close, which refuses while the door still has enough.
        door->RemoveInput(inputWeight);
        door->Close();
    }
}

void Lever::RunTimer() {
    cooldown -= Time::Delta();
    timeToNextClick -= Time::Delta();
    const std::size_t next = timerIndex + 1;
    // With a deactivationTime of 2, ticks are 1 second apart until 1 second is left, 0.5 apart
    // until 0.5 is left, and 0.25 apart after that. The size check stops at the last stage.
    if (next < timerThresholds.size() && cooldown <= deactivationTime * timerThresholds[next]) {
        timerIndex = next;
        // A new stage shortens a wait left over from the slower one: 0.9 seconds becomes 0.5,
        // while 0.2 stays.
        timeToNextClick = std::min(timeToNextClick, timerDurations[next]);
    }
    if (timeToNextClick > 0)
        return;

    timeToNextClick = timerDurations[timerIndex];
    isClickingTimer |= !isGlobalTimerClicking;
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (isClickingTimer && audio)
        audio->Play(timerClickSound);
}

}
