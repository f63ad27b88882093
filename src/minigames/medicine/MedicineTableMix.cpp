/*
 * Reads its slots anew on each unlocked frame instead of being told of drops, then compares the
 * pair with the manager's current recipe. The verdict goes to both items, which animate themselves
 * and hold the lock meanwhile. The flags it leaves behind also serve the items, which refuse a
 * filled slot, and the help system, which picks its hints by them.
 */
#include "minigames/medicine/MedicineTableMix.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Validator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "minigames/medicine/MedicineGameManager.h"
#include "minigames/medicine/MedicineIngredient.h"

namespace Brindlecove {

using namespace Engine;

void MedicineTableMix::Describe(Fields& fields) {
    fields("toolPosition", toolPosition);
    fields("materialPosition", materialPosition);
    fields("incorrectObject", incorrectObject);
    fields("correctParticle", correctParticle);
}

void MedicineTableMix::Validate(Validator& validator) const {
    // Items use the tag both to find the table and to recognise an overlap with it.
    validator.Require(Owner().Tag() == "Player", "the table needs the tag \"Player\"");
    // Items drop into the children by index while this class reads the two references, so a
    // mismatch would make it look for a tool in the material's slot.
    validator.Require(Owner().ChildCount() >= 2 && toolPosition.Get() == &Owner().Child(0) &&
                          materialPosition.Get() == &Owner().Child(1),
                      "toolPosition and materialPosition must be the table's first two children");
    validator.Require(incorrectObject && incorrectObject->GetComponent<Image>(), "incorrectObject needs an Image");
    validator.Require(static_cast<bool>(correctParticle), "correctParticle is missing");
}

void MedicineTableMix::OnFrame() {
    // During an animation the flags, ids and references keep the values of the last unlocked
    // frame.
    if (MedicineGameManager::IsLocked())
        return;
    ingredientTool = toolPosition->GetComponentInChildren<MedicineIngredient>();
    hasTool = static_cast<bool>(ingredientTool);
    idTool = hasTool ? ingredientTool->id : "";
    ingredientMaterial = materialPosition->GetComponentInChildren<MedicineIngredient>();
    hasMaterial = static_cast<bool>(ingredientMaterial);
    idMaterial = hasMaterial ? ingredientMaterial->id : "";
    CheckResult();
}

void MedicineTableMix::CheckResult() {
    if (!hasTool || !hasMaterial)
        return;
    const MedicineRecipeDef& recipe = *MedicineGameManager::Instance()->currentRecipe;
    // Both ids must match, so the right tool with a wrong material sends both items back.
    if (recipe.toolName == idTool && recipe.materialName == idMaterial) {
        // CorrectMix locks at once, which keeps the following frames from judging the same pair
        // again.
        ingredientMaterial->CorrectMix();
        ingredientTool->CorrectMix();
        correctParticle->Play();
    } else {
        DeniedXAnimation();
        ingredientMaterial->IncorrectMix();
        ingredientTool->IncorrectMix();
    }
}

// Five legs of 0.2 seconds blink for 1 second, as long as the items shake. The odd number ends the
// blinking at alpha 0. After the cross is switched off its alpha goes back to 0.65, ready for the
// next wrong pair.
void MedicineTableMix::DeniedXAnimation() {
    constexpr int legs = 5;
    constexpr float blink = 0.2f;
    constexpr float fade = 0.25f;
    constexpr float restingAlpha = 0.65f;
    Image& cross = *incorrectObject->GetComponent<Image>();
    incorrectObject->SetActive(true);
    Sequence(*this)
        .Append(Tweens::Fade(cross, 0, blink).SetLoops(legs, LoopType::Yoyo))
        .Append(Tweens::Fade(cross, 0, fade))
        .AppendCallback([this] { incorrectObject->SetActive(false); })
        .Append(Tweens::Fade(cross, restingAlpha, fade));
}

}
