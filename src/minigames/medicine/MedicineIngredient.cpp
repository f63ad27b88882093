/*
 * Moves an item between shelf, pointer, table slot and mixing point. A drag puts it under the
 * shelf, a good drop puts it into a slot, and the table, which finds it there as a child, answers
 * with CorrectMix or IncorrectMix. Flights take the manager's lock and release it at their end, so
 * that no drag or check cuts in. The parent therefore decides what the table sees, and each flight
 * must set it before the lock opens.
 */
#include "minigames/medicine/MedicineIngredient.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/Handlers.h"
#include "minigames/framework/SmoothDamp.h"
#include "minigames/help/MinigameHelpAction.h"
#include "minigames/help/MinigameHelpManager.h"
#include "minigames/medicine/MedicineAudio.h"
#include "minigames/medicine/MedicineGameManager.h"
#include "minigames/medicine/MedicineTableMix.h"

namespace Brindlecove {

using namespace Engine;

namespace {

constexpr std::string_view tableTag = "Player";
constexpr float flightHome = 0.75f;

}

void MedicineIngredient::Describe(Fields& fields) {
    fields("type", type);
    fields("id", id);
    fields("completeMixPosition", completeMixPosition);
    fields.Operation("BeginDrag", this, &MedicineIngredient::BeginDrag);
    fields.Operation("DragHandler", this, &MedicineIngredient::DragHandler);
    fields.Operation("DropHandler", this, &MedicineIngredient::DropHandler);
}

void MedicineIngredient::Validate(Validator& validator) const {
    validator.Require(GetComponent<RectTransform>() && GetComponent<BoxCollider2D>(),
                      "an item needs a RectTransform and a BoxCollider2D");
}

// Both are read before any drag can move the item, since every flight home relies on them.
void MedicineIngredient::OnCreated() {
    initPos = Owner().LocalPosition();
    originalParent = Owner().Parent();
    tranformRect = GetComponent<RectTransform>();
}

void MedicineIngredient::OnBegin() {
    tableMix = FindObjectWithTag(tableTag);
    tableMixScript = tableMix->GetComponent<MedicineTableMix>();
    // The same child order that the table's Validate demands: the tool slot first, then the
    // material slot.
    dropTableToolPos = tableMix->Child(0);
    dropTableMaterialPos = tableMix->Child(1);
    ResetSizeColliders();
    helpAction = GetComponentInChildren<MinigameHelpAction>();
    if (helpAction)
        helpAction->SetActionName(id);
}

// Overlaps with anything but the table are ignored, so brushing another item does not change
// readyToMix.
void MedicineIngredient::NoteOverlap(const Collider2D& other, bool overlaps) {
    if (other.Owner().Tag() == tableTag)
        readyToMix = overlaps;
}

void MedicineIngredient::BeginDrag() {
    MedicineAudio::Play(&MedicineAudio::clickIngredient);
}

void MedicineIngredient::DragHandler(const PointerEventData& pointer) {
    constexpr float smoothTime = 0.05f;
    if (MedicineGameManager::IsLocked())
        return;
    MinigameHelpManager& help = *MinigameHelpManager::Instance();
    help.ResetTimeInteraction();
    help.ReleaseAllActionsInList();
    // Without a world point the item stays where it is for this event.
    if (const std::optional<Vec3> target = tranformRect->ScreenToWorld(pointer.position))
        Owner().SetPosition(SmoothDamp(Owner().Position(), *target, velocity, smoothTime));
    // An item taken back off the table leaves its slot here, so the table finds the slot empty on
    // its next unlocked frame.
    if (Owner().Parent() != originalParent)
        Owner().SetParent(originalParent);
    Owner().SetSiblingIndex(originalParent->ChildCount());
}

void MedicineIngredient::DropHandler(const PointerEventData&) {
    if (MedicineGameManager::IsLocked())
        return;
    const bool isTool = type == MedicineTypeIngredient::tool;
    // A second tool dropped while one lies on the table flies home, even though it overlaps the
    // table.
    if (!readyToMix || (isTool ? tableMixScript->hasTool : tableMixScript->hasMaterial))
        return RestoreInitialPosition();
    DefineNewParent(isTool ? dropTableToolPos : dropTableMaterialPos);
    MedicineAudio::Play(&MedicineAudio::putOnTable);
}

void MedicineIngredient::DefineNewParent(const Ref<SceneObject>& slot) {
    constexpr float duration = 0.35f;
    MedicineGameManager::Lock();
    // The item joins the slot only on arrival, so the table cannot judge a pair in mid-glide. The
    // local position is zeroed last, after the changes of parent, size and anchors, so that the
    // item ends up centred.
    Tweens::Move(Owner(), slot->Position(), duration).OnComplete([this, slot] {
        MedicineGameManager::Unlock();
        Owner().SetParent(slot, Keep::LocalTransform);
        RestoreSize();
        UICenterCorner();
        Owner().SetLocalPosition(Vec3(0));
    });
}

void MedicineIngredient::RestoreInitialPosition() {
    FlyHome(flightHome).OnStart(&MedicineGameManager::Lock).OnComplete([this] {
        UIAnchorToCorners(*tranformRect, RectTransform::Of(*originalParent));
        MedicineGameManager::Unlock();
    });
}

void MedicineIngredient::CorrectMix() {
    MedicineAudio::Play(&MedicineAudio::correctCombination);
    MedicineGameManager::Lock();
    StartRoutine(Mix());
}

// Runs on both items of the pair at once. The glide, the pause with the second glide, and the
// vanishing take 0.8 + 1.8 + 0.65 = 3.25 seconds, after which only the tool goes on, so a pair
// calls NextRecipe once.
Routine MedicineIngredient::Mix() {
    constexpr float shownScale = 1.3f;
    constexpr float glide = 0.8f;
    constexpr float settle = 0.35f;
    constexpr float pause = 1;
    constexpr float vanish = 0.65f;
    constexpr float hop = 0.1f;
    constexpr float reappear = 0.25f;
    constexpr Vec3 centre{0};

    // Leaving the slot also keeps the table from finding this pair again after the lock opens.
    Owner().SetParent(tableMix);
    Tweens::Scale(Owner(), shownScale, glide);
    co_await Tweens::LocalMove(Owner(), centre, glide).WaitForCompletion();

    Tweens::Scale(Owner(), 1.0f, settle);
    // The new parent makes the local centre mean completeMixPosition. The shrinking back to normal
    // size takes 0.35 seconds and so ends within the pause of 1.
    Owner().SetParent(completeMixPosition);
    co_await Tweens::LocalMove(Owner(), centre, glide).SetDelay(pause).WaitForCompletion();
    co_await Tweens::Scale(Owner(), 0.0f, vanish).WaitForCompletion();

    MedicineGameManager::Unlock();
    // The material stays at scale 0 under completeMixPosition, which is how it is used up.
    if (type == MedicineTypeIngredient::material)
        co_return;
    // Not awaited: the hop of 0.1 seconds is over before the 0.25 of the reappearing, so the tool
    // is home when NextRecipe runs.
    FlyHome(hop);
    co_await Tweens::Scale(Owner(), 1.0f, reappear).WaitForCompletion();
    MedicineGameManager::Instance()->NextRecipe();
}

// The lock spans the shake and the flight, 1 + 0.75 seconds. FlyHome empties the slot as it
// starts, so the table does not judge the wrong pair again when the lock opens.
void MedicineIngredient::IncorrectMix() {
    constexpr float duration = 1;
    constexpr Shake shake{.strength = {10, 10}};
    MedicineAudio::Play(&MedicineAudio::wrongCombination);
    Tweens::ShakePosition(Owner(), duration, shake).OnStart(&MedicineGameManager::Lock).OnComplete([this] {
        FlyHome(flightHome).OnComplete(&MedicineGameManager::Unlock);
    });
}

// The parent comes first, because initPos is a position in the shelf's space. Callers add their
// own handling of the lock to the returned tween.
Tween MedicineIngredient::FlyHome(float duration) {
    Owner().SetParent(originalParent);
    return Tweens::LocalMove(Owner(), Vec3(initPos, 0), duration);
}

// Turns the offsets into shares of the parent's size, which must not be zero. In a parent 200
// wide, anchors at 0.5 with offsets of -40 and 40 become 0.3 and 0.7, and zero offsets then keep
// the same rectangle.
void MedicineIngredient::UIAnchorToCorners(RectTransform& item, const RectTransform& parent) {
    item.SetAnchors(item.AnchorMin() + item.OffsetMin() / parent.Size(),
                    item.AnchorMax() + item.OffsetMax() / parent.Size());
    item.SetOffsets(Vec2(0), Vec2(0));
}

void MedicineIngredient::UICenterCorner() {
    tranformRect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
}

void MedicineIngredient::ResetSizeColliders() {
    GetComponent<BoxCollider2D>()->SetSize(tranformRect->Size());
}

// A size delta equals the full size only where the anchors meet in one point, which UICenterCorner
// brings about right after this call.
void MedicineIngredient::RestoreSize() {
    tranformRect->SetSizeDelta(GetComponent<BoxCollider2D>()->Size());
}

}
