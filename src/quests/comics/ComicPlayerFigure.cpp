/*
 * Builds the player's rig when the element begins, pins it there and from then on multiplies the
 * opacity of the element's canvas group into each sprite of the rig. The rig and the list of its
 * sprites last until the element is deactivated. Without the managers or a player definition no
 * rig is made, and the later steps find nothing to do.
 */
#include "quests/comics/ComicPlayerFigure.h"

#include "characters/EntityManager.h"
#include "characters/camera/Pin.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/data/DataManager.h"

namespace Brindlecove {

using namespace Engine;

namespace {

// Above the comic's own canvas, which shares the sorting layer.
constexpr std::string_view figureLayer = "UI";
constexpr int figureOrder = 101;

}

void ComicPlayerFigure::Describe(Fields& fields) {
    fields("rigSize", rigSize)
        .Means("the figure's size on the screen, whatever the camera's zoom: at 0.5 it stands a third as tall as the "
               "screen");
    fields("animationName", animationName).Means("the animator state that the figure holds");
}

void ComicPlayerFigure::OnBegin() {
    const Ref<EntityManager> entities = EntityManager::Instance();
    const Ref<DataManager> data = DataManager::Instance();
    if (!entities || !data || !entities->playerCharacterDef)
        return;
    rig = entities->CreateCharacterRig(entities->playerCharacterDef, data->GetSelectedCharacterMaps(), rigSize, true);
    rig->SetName("PlayerFigure");
    if (const Ref<SortingGroup> group = rig->GetComponentInChildren<SortingGroup>()) {
        group->sortingLayer = SortingLayer::Named(figureLayer);
        group->sortingOrder = figureOrder;
    }
    rig->AddComponent<Pin>()->PinTo(Owner());
    if (const Ref<Animator> animator = rig->GetComponentInChildren<Animator>())
        animator->Play(animationName);
    // Inactive sprites are listed too, so one that the animation switches on later fades like the
    // rest.
    for (const Ref<SpriteRenderer>& part : rig->GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
        parts.emplace_back(part, part->color.a);
    // Applies the present opacity at once, so that a figure on a hidden panel does not flash up.
    OnLateFrame();
}

void ComicPlayerFigure::OnLateFrame() {
    const float alpha = CanvasGroup::StateOf(Owner()).alpha;
    if (alpha == shownAlpha)
        return;
    shownAlpha = alpha;
    for (const auto& [part, own] : parts) {
        // Starting from the stored alpha keeps fades from piling up: 0.5 under a group at 0.4
        // gives 0.2, and 0.5 again at 1.
        if (part)
            part->color.a = own * alpha;
    }
}

void ComicPlayerFigure::OnDeactivated() {
    // The page goes at once when the reader moves on, and the figure with it.
    if (rig)
        DestroyNow(rig);
    parts.clear();
    shownAlpha = -1;
}

}
