/*
 * Combines the fade, lock and pointer settings of nested groups and tells the interface when they
 * change. StateOf works its answer out anew by walking up the parents, so no combined value is
 * stored that could go stale. Changes to what can be targeted are noted with the UiSystem, and
 * changes that affect controls also refresh their look.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Fields.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Selectable.h"

#include <algorithm>

namespace Brindlecove::Engine {

CanvasGroup::State CanvasGroup::StateOf(const SceneObject& object) {
    State state;
    for (const SceneObject* step = &object; step; step = step->Parent().Get()) {
        const Ref<CanvasGroup> group = FindEnabled<CanvasGroup>(*step);
        if (!group)
            continue;
        // Alphas multiply and flags must all agree: 0.5 inside 0.5 gives 0.25, and one locked
        // group locks everything beneath it.
        state.alpha *= group->own.alpha;
        state.interactable &= group->own.interactable;
        state.blocksRaycasts &= group->own.blocksRaycasts;
        // Checked after the group's own values are counted, so a group that ignores its parents
        // still applies itself.
        if (group->ignoreParentGroups)
            break;
    }
    return state;
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", own.alpha);
    fields("interactable", own.interactable);
    fields("blocksRaycasts", own.blocksRaycasts);
    fields("ignoreParentGroups", ignoreParentGroups);
    fields("confinesNavigation", confinesNavigation);
    fields.Operation("SetAlpha", this, &CanvasGroup::SetAlpha);
    fields.Operation("SetInteractable", this, &CanvasGroup::SetInteractable);
    fields.Operation("SetBlocksRaycasts", this, &CanvasGroup::SetBlocksRaycasts);
}

void CanvasGroup::SetAlpha(float alpha) {
    // Needs no notice to the UiSystem, since a canvas reads the alpha each time it paints.
    own.alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(own.interactable, interactable) == interactable)
        return;
    GetSystem<UiSystem>().NoteTargetsChanged();
    RefreshControls();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (std::exchange(own.blocksRaycasts, blocks) != blocks)
        GetSystem<UiSystem>().NoteTargetsChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (std::exchange(ignoreParentGroups, ignore) == ignore)
        return;
    GetSystem<UiSystem>().NoteTargetsChanged();
    RefreshControls();
}

void CanvasGroup::OnActivated() {
    GetSystem<UiSystem>().UpdateParts(Owner());
    RefreshControls();
}

void CanvasGroup::OnDeactivated() {
    GetSystem<UiSystem>().UpdateParts(Owner());
    RefreshControls();
}

void CanvasGroup::RefreshControls() {
    // Reaches controls at any depth, because their combined state depends on this group too.
    for (const Ref<Selectable>& control : Owner().GetComponentsInChildren<Selectable>())
        if (control)
            control->RefreshLook();
}

}
