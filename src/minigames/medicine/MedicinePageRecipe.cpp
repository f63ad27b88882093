/*
 * Shows the manager's current recipe and carries the lock through a page turn. ExitPage slides the
 * page away, ResetPage clears its lines, CreateLettersOnPapers fills it again, and EnterPage
 * slides it in and opens the lock. The first page skips the exit and starts at
 * CreateLettersOnPapers.
 */
#include "minigames/medicine/MedicinePageRecipe.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "minigames/medicine/MedicineGameManager.h"

namespace Brindlecove {

using namespace Engine;

void MedicinePageRecipe::Describe(Fields& fields) {
    fields("lettersLocal", lettersLocal);
    fields("letterPrefab", letterPrefab);
    fields("toolObject", toolObject);
    fields("materialObject", materialObject);
    fields("enterPositionX", enterPositionX);
    fields("exitPositionX", exitPositionX);
    fields("distanceBetweenLetters", distanceBetweenLetters);
    fields("minLetterWidht", minLetterWidht);
}

void MedicinePageRecipe::Validate(Validator& validator) const {
    validator.Require(lettersLocal && toolObject && materialObject, "the page needs its line area and both images");
    validator.Require(letterPrefab && letterPrefab->GetComponent<RectTransform>(), "letterPrefab needs a rectangle");
    // Together with the line's height this forms the divisor in Scribble, which must stay above
    // zero.
    validator.Require(distanceBetweenLetters > 0, "distanceBetweenLetters must be above 0");
}

void MedicinePageRecipe::OnBegin() {
    // Must be set before the first page is written, as Scribble works out its number of lines from
    // it.
    paperHeight = lettersLocal->Height();
    CreateLettersOnPapers();
}

void MedicinePageRecipe::EnterPage() {
    constexpr float duration = 1;
    Tweens::AnchoredMoveX(RectTransform::Of(Owner()), enterPositionX, duration)
        .OnStart(&MedicineGameManager::Lock)
        .OnComplete(&MedicineGameManager::Unlock);
}

void MedicinePageRecipe::ExitPage() {
    constexpr float duration = 0.7f;
    // The lock holds until the page is back.
    Tweens::AnchoredMoveX(RectTransform::Of(Owner()), exitPositionX, duration)
        .OnStart(&MedicineGameManager::Lock)
        .OnComplete([this] { ResetPage(); });
}

void MedicinePageRecipe::ResetPage() {
    // The exchange empties allLetters before the old lines are destroyed, so Scribble starts from
    // an empty list and no dead line stays in it.
    for (const Ref<SceneObject>& line : std::exchange(allLetters, {}))
        Destroy(line);
    CreateLettersOnPapers();
}

void MedicinePageRecipe::CreateLettersOnPapers() {
    Scribble();
    // The manager must have chosen a recipe by now, since currentRecipe is dereferenced without a
    // test.
    const MedicineRecipeDef& recipe = *MedicineGameManager::Instance()->currentRecipe;
    toolObject->SetSprite(recipe.toolRelif);
    materialObject->SetSprite(recipe.materialRelief);
    toolObject->preserveAspect = materialObject->preserveAspect = true;
    EnterPage();
}

void MedicinePageRecipe::Scribble() {
    constexpr float inset = 30;
    constexpr float spareWidth = 90;
    const float pitch = distanceBetweenLetters + letterPrefab->GetComponent<RectTransform>()->Height();
    const Vec2 first = lettersLocal->Size() / 2.f - inset;
    const int lines = FloorToInt(paperHeight / pitch) - 1;
    for (int index = 0; index < lines; ++index) {
        allLetters.push_back(Instantiate(letterPrefab, lettersLocal->Owner()));
        RectTransform& line = RectTransform::Of(*allLetters.back());
        // With the default minimum, an area 600 wide gives widths between 120 and 510, so the
        // lines look like uneven writing.
        line.SetWidth(Random::Range(minLetterWidht, lettersLocal->Width() - spareWidth));
        // Each line sits one pitch lower. An area of 600 by 400 puts the first at (270, 170) and,
        // with a pitch of 40, the second at (270, 130).
        line.SetAnchoredPosition({first.x, first.y - pitch * static_cast<float>(index)});
    }
}

}
