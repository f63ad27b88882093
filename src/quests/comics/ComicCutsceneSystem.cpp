/*
 * Plays a comic by making one page at a time from a list of templates, letting the page's
 * CutsceneUnit reveal it and destroying it before the next is made. In one kind of sequence
 * ContinueCutscene moves the index on, in the other the loop does so itself. Both work on the same
 * page list and index, so only one sequence can run at a time. A sequence that gets through its
 * pages finishes in Close; one whose page is destroyed under it stops without that.
 */
#include "quests/comics/ComicCutsceneSystem.h"

#include "characters/CharacterInputManager.h"
#include "characters/animation/Tween2D.h"
#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/input/PlayerControlsInputService.h"
#include "quests/comics/CutsceneUnit.h"

namespace Brindlecove {

using namespace Engine;

void ComicCutsceneSystem::Describe(Fields& fields) {
    fields("currentCutscenePrefabs", currentCutscenePrefabs);
    fields("currentCutsceneIndex", currentCutsceneIndex);
    fields("container", container);
    fields("pageHolder", pageHolder);
    fields("backgroundSprite", backgroundSprite);
    fields("backgroundColor", backgroundColor);
    fields("btnContinue", btnContinue);
    fields.Operation("ContinueCutscene", this, &ComicCutsceneSystem::ContinueCutscene);
    fields.Operation("ForceStartCutscene", this, &ComicCutsceneSystem::ForceStartCutscene);
}

void ComicCutsceneSystem::Validate(Validator& validator) const {
    validator.Require(container && container->GetComponent<Tween2D>() && container->GetComponent<Image>(),
                      "the container needs a Tween2D and an Image");
    validator.Require(static_cast<bool>(btnContinue), "btnContinue is missing");
}

Services::PlayerControlsInputService& ComicCutsceneSystem::InputService() {
    return *CharacterInputManager::FindInputService();
}

void ComicCutsceneSystem::OnCreated() {
    containerTween = container->GetComponent<Tween2D>();
    containerImage = container->GetComponent<Image>();
    // The component's own object stays at full size; the container alone is scaled, and at zero it
    // is invisible until Show.
    Owner().SetLocalScale(Vec3(1));
    container->SetLocalScale(Vec3(0));
    btnContinue->SetActive(false);
}

void ComicCutsceneSystem::Show() {
    EventSystem::Current().SetSelected(btnContinue);
    InputService().SetCurrentActionMap(InputService().Controls().UI());
    // The container later shrinks to the size that it starts from, even when the last comic had not quite gone.
    container->SetLocalScale(Vec3(0));
    containerTween->TargetSize = Vec2(1);
    containerTween->StartTween(Tween2D::TweenDirection::Normal, Tween2D::TweenFrom::Current, 0);
    containerImage->SetSprite(backgroundSprite);
    containerImage->SetColor(backgroundColor);
}

void ComicCutsceneSystem::Hide() {
    containerTween->StartTween(Tween2D::TweenDirection::Reversed, Tween2D::TweenFrom::Current, 1);
    InputService().SetCurrentActionMap(InputService().Controls().PlayerCharacter());
}

void ComicCutsceneSystem::Flush() {
    // This is what ends a running sequence: its reference to the page turns empty, which it checks
    // after each wait.
    DestroyNow(currentCutsceneInstance);
    currentCutscenePrefabs.clear();
    currentCutsceneIndex = 0;
    // A request left over from the old comic would otherwise turn the first page of the next one
    // as soon as it was revealed.
    nextScene = false;
    btnContinue->SetActive(false);
}

void ComicCutsceneSystem::Refresh() {
    Log::Error("A comic cannot be refreshed");
}

void ComicCutsceneSystem::ContinueCutscene() {
    Log::Info("Click on continue cutscene");
    // The index moves once per page. Two clicks before the sequence wakes take it from 0 to 1, not
    // to 2, because the first has already set nextScene.
    if (HasPagesLeft() && !nextScene)
        ++currentCutsceneIndex;
    btnContinue->SetActive(false);
    nextScene = true;
}

void ComicCutsceneSystem::ForceStartCutscene() {
    StartRoutine(StartCutsceneSequence());
}

Routine ComicCutsceneSystem::NewStartCutsceneSequence(Pages pages) {
    Open(std::move(pages));
    // Nothing in this loop advances the index; ContinueCutscene does, and on the last page that
    // brings the loop to its end.
    while (HasPagesLeft()) {
        const Ref<SceneObject> page = CreatePage();
        co_await EndOfFrame();
        co_await Reveal(page);
        if (page) {
            btnContinue->SetActive(true);
            // Something else may have taken the selection meanwhile, which would strand keys and gamepads.
            EventSystem::Current().SetSelected(btnContinue);
        }
        // The page is tested as well because Flush clears nextScene, so waiting for the click
        // alone would never end after it.
        while (page && !nextScene)
            co_await NextFrame();
        if (!page)
            co_return;
        // Left set, it would let the next page go by without waiting for the player.
        nextScene = false;
        DestroyNow(page);
    }
    co_await Close();
}

Routine ComicCutsceneSystem::StartCutsceneSequence(Pages pages) {
    Open(std::move(pages));
    co_await ShowPagesUnattended(true);
}

Routine ComicCutsceneSystem::StartCutsceneSequence() {
    // There is no Flush here, since that would drop the held pages and reset the index. With three
    // pages and an index of 1, the second and third are shown.
    Show();
    co_await ShowPagesUnattended(false);
}

Routine ComicCutsceneSystem::ShowPagesUnattended(bool awaitsLayout) {
    for (; HasPagesLeft(); ++currentCutsceneIndex) {
        const Ref<SceneObject> page = CreatePage();
        if (awaitsLayout)
            co_await EndOfFrame();
        co_await Reveal(page);
        if (!page)
            co_return;
        DestroyNow(page);
    }
    co_await Close();
}

void ComicCutsceneSystem::Open(Pages pages) {
    // Flush has to come before the new pages are stored, because it empties the list.
    Flush();
    Show();
    currentCutscenePrefabs = std::move(pages);
}

bool ComicCutsceneSystem::HasPagesLeft() const {
    return currentCutsceneIndex < Count(currentCutscenePrefabs);
}

Ref<SceneObject> ComicCutsceneSystem::CreatePage() {
    // Kept in the member too, so that Flush can reach the page while a sequence is waiting on it.
    currentCutsceneInstance =
        Instantiate(currentCutscenePrefabs[currentCutsceneIndex], pageHolder ? pageHolder : container);
    return currentCutsceneInstance;
}

Routine ComicCutsceneSystem::Reveal(Ref<SceneObject> page) {
    if (!page)
        co_return;
    const Ref<CutsceneUnit> unit = page->GetComponent<CutsceneUnit>();
    // Without a unit the reveal ends at once: a page turned by the player still waits for the
    // button, while an unattended one is destroyed straight away.
    if (!unit) {
        Log::Error("The comic page {} has no CutsceneUnit", page->Name());
        co_return;
    }
    // The page runs its own reveal, so that the reveal cannot outlive it.
    co_await unit->StartRoutine(unit->RunCutscene());
}

Routine ComicCutsceneSystem::Close() {
    // Listeners are told while the container still covers the screen, so they can change what lies
    // behind it before it shrinks.
    OnSequenceEnded.Raise();
    Hide();
    while (containerTween->IsReverseTweening())
        co_await NextFrame();
    co_await NextFrame();
}

}
