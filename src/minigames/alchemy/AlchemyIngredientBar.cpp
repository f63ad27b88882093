/*
 * Moves one request card along the track and judges the player's answer to it. The manager
 * instantiates and composes the card, which then moves itself frame by frame while the game is
 * running. Entering the pointer zone makes the matching potion or the spoon usable; leaving it
 * closes that item and settles the card as answered or as an error. The tap itself is recorded in
 * the item's used flag, which the card reads only on leaving.
 */
#include "minigames/alchemy/AlchemyIngredientBar.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "minigames/alchemy/AlchemyHelpSystem.h"
#include "minigames/alchemy/AlchemyIngredientPotion.h"
#include "minigames/alchemy/AlchemyItem_Spoon.h"
#include "minigames/alchemy/AlchemyManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

bool IsPointerZone(const Collider2D& area) {
    return area.Owner().Tag() == "AlchemyPointer";
}

}

void AlchemyIngredientBar::Describe(Fields& fields) {
    fields("direction", direction);
    fields("ingredientName", ingredientName);
    fields("itemSprite", itemSprite);
    fields("barSprite", barSprite);
    fields("highlightedBar", highlightedBar);
    fields("wrongBar", wrongBar);
    fields("timeMaxWithoutInterection", timeMaxWithoutInterection);
}

void AlchemyIngredientBar::Validate(Validator& validator) const {
    validator.Require(direction > 0, "a bar reaches the pointer zone only with a direction of 1");
    validator.Require(itemSprite && itemSprite->GetComponent<Animator>(), "itemSprite needs an Animator");
    validator.Require(barSprite && highlightedBar && wrongBar, "a bar needs its image and both of its pictures");
}

// The name must be stored before isSpoon, the item and HintName() are worked out, as all three
// derive from it. The transform is reset after the change of parent, because position zero then
// means the spawn point.
void AlchemyIngredientBar::ComposeIngredientActionBar(std::string name) {
    const AlchemyManager& manager = *AlchemyManager::Instance();
    spawnPoint = FindObject("ReceipeIngredients_SpawnPoint");
    finalPosition = FindObject("FinalPositionIngredients");
    ingredientName = std::move(name);
    isSpoon = ingredientName == AlchemyManager::mixBarName;
    ingredientObject = isSpoon ? manager.spoonObj : manager.GetObjectIngredientPotion(ingredientName);
    if (manager.timeWithoutInteractionInBarAction > timeMaxWithoutInterection)
        AlchemyHelpSystem::Offer(HintName());
    itemSprite->GetComponent<Animator>()->SetTrigger(ingredientName);
    Owner().SetParent(spawnPoint, Keep::LocalTransform);
    Owner().SetLocalScale(Vec3(1));
    Owner().SetLocalPosition(Vec3(0));
}

void AlchemyIngredientBar::OnFrame() {
    constexpr float arrivalDistance = 0.1f;
    AlchemyManager& manager = *AlchemyManager::Instance();
    if (!manager.hasStarted)
        return;
    // The target is converted to the spawn point's space because the card moves in local
    // coordinates under it. At a speed of 5 and a direction of 1, a frame of 0.02 seconds moves it
    // 0.1 units.
    const Vec2 end = spawnPoint->InverseTransformPoint(finalPosition->Position());
    const float step = manager.actionBarSpeed * Time::Delta() * static_cast<float>(direction);
    Owner().SetLocalPosition(MoveTowards(Vec2(Owner().LocalPosition()), end, step));
    if (Distance(Owner().LocalPosition(), end) < arrivalDistance) {
        RemoveFirst(manager.spawnedIngredientsActions, Ref<SceneObject>(Owner()));
        Destroy(Owner());
    }
}

void AlchemyIngredientBar::OnAreaEntered(Collider2D& other) {
    if (!IsPointerZone(other))
        return;
    if (isSpoon) {
        AlchemyItem_Spoon& spoon = *ingredientObject->GetComponent<AlchemyItem_Spoon>();
        spoon.SetHighlight(true);
        spoon.UseEffect();
    } else {
        ingredientObject->GetComponent<AlchemyIngredientPotion>()->HighlightPotion();
    }
    isReady = true;
}

void AlchemyIngredientBar::OnAreaExited(Collider2D& other) {
    // A card that is still in the zone when the scene goes was not missed.
    const Ref<AlchemyManager> manager = AlchemyManager::Instance();
    // isReady limits a card to one verdict for each entry, and once Finish() has cleared
    // hasStarted, a card that leaves no longer counts as an error.
    if (!isReady || !manager || !manager->hasStarted || !IsPointerZone(other))
        return;
    isReady = false;
    if (CloseItem()) {
        barSprite->SetSprite(highlightedBar);
        barSprite->SetNativeSize();
        manager->ResetTimeWhitoutInteractionWithIngredientBar();
    } else {
        ++manager->totalErrors;
        barSprite->SetSprite(wrongBar);
        AlchemyManager::PlaySound("sfx_incorrect_ingredient");
    }
    MinigameHelpManager::Instance()->ReleaseAction(HintName());
}

std::string_view AlchemyIngredientBar::HintName() const {
    return isSpoon ? AlchemyHelpSystem::spoonHint : ingredientName;
}

bool AlchemyIngredientBar::CloseItem() {
    if (isSpoon) {
        AlchemyItem_Spoon& spoon = *ingredientObject->GetComponent<AlchemyItem_Spoon>();
        spoon.SetHighlight(false);
        spoon.StopEffect();
        // The one spoon serves all the stir cards, so its flag is read and cleared together, or
        // the next stir would count as answered without a tap.
        return std::exchange(spoon.used, false);
    }
    AlchemyIngredientPotion& potion = *ingredientObject->GetComponent<AlchemyIngredientPotion>();
    potion.ClosedPotion();
    // A potion keeps its flag, which the manager reads later to decide whether to bring the
    // ingredient back.
    return potion.used;
}

}
