/*
 * Gives a prop the look and the collision that fit the current world states. `OnBegin` records how
 * the prop was set up, and each change of states first applies that and then lays the matching
 * records over it in order. Nothing is worked out from the previous look, so a state that ends
 * needs no undoing of its own. The events report each step on the way, not just the final result.
 */
#include "world/props/WorldStateProp.h"

#include "characters/movement/PathfindingObstacle.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/scenes/SceneManager.h"

namespace Brindlecove {

using namespace Engine;
using enum EnableDisablePreference;

void WorldStateItemDef::Describe(Fields& fields) {
    fields("worldStateString", worldStateString, "state")
        .Means("the world state that this look belongs to; empty always matches");
    fields("enableCollider", enableCollider).Means("whether the prop blocks the way in that state");
    fields("enableRenderer", enableRenderer).Means("whether it is seen in that state");
    fields("sprite", sprite).Means("its picture in that state; none keeps the picture");
    fields("onStateApplied", onStateApplied).Means("bindings called when that state takes effect");
}

void WorldStateProp::Describe(Fields& fields) {
    fields("worldStateDefs", worldStateDefs)
        .Means("a look for each world state; every one that holds applies, a later one winning");
    fields("onColliderEnabled", onColliderEnabled).Means("bindings called when it starts to block the way");
    fields("onColliderDisabled", onColliderDisabled).Means("bindings called when it stops blocking");
    fields("onRendererEnabled", onRendererEnabled).Means("bindings called when it is shown");
    fields("onRendererDisabled", onRendererDisabled).Means("bindings called when it is hidden");
    fields("onSpriteChanged", onSpriteChanged).Means("bindings called when its picture changes");
}

void WorldStateProp::OnActivated() {
    if (const Ref<SceneManager> scenes = SceneManager::Instance())
        scenes->onWorldStatesChanged.Add(this, &WorldStateProp::OnWorldStateChanged);
}

void WorldStateProp::OnDeactivated() {
    if (const Ref<SceneManager> scenes = SceneManager::Instance())
        scenes->onWorldStatesChanged.Remove(this, &WorldStateProp::OnWorldStateChanged);
}

void WorldStateProp::OnBegin() {
    objectRenderer = GetComponent<Renderer>();
    objectCollider = GetComponent<Collider2D>();
    // Has to follow the two lookups it reads from, and to precede the first `ApplyState`, which
    // alters what it records.
    defaultState = GetDefaultState();
    OnWorldStateChanged();
}

// A part that the prop lacks keeps the struct's `Enable`, which has no effect, as `ApplyState`
// skips missing parts.
WorldStateItemDef WorldStateProp::GetDefaultState() const {
    WorldStateItemDef state;
    if (objectCollider)
        state.enableCollider = objectCollider->Enabled() ? Enable : Disable;
    if (objectRenderer)
        state.enableRenderer = objectRenderer->Enabled() ? Enable : Disable;
    if (const Ref<SpriteRenderer> picture = objectRenderer.As<SpriteRenderer>())
        state.sprite = picture->sprite;
    return state;
}

void WorldStateProp::OnWorldStateChanged() {
    const Ref<SceneManager> scenes = SceneManager::Instance();
    ApplyState(defaultState);
    // Say the prop begins solid, the first matching record has `Disable` and the second `Enable`:
    // it ends solid, and its collider bindings are called for enabled, disabled, enabled. With
    // `NoChange` in the second it would end disabled.
    for (WorldStateItemDef& state : worldStateDefs) {
        if (state.worldStateString.empty() || (scenes && scenes->HasState(state.worldStateString)))
            ApplyState(state);
    }
}

void WorldStateProp::ApplyState(WorldStateItemDef& state) {
    if (objectCollider && state.enableCollider != NoChange)
        SetSolid(state.enableCollider == Enable);
    if (objectRenderer && state.enableRenderer != NoChange)
        SetVisible(state.enableRenderer == Enable);
    if (const Ref<SpriteRenderer> picture = objectRenderer.As<SpriteRenderer>(); picture && state.sprite) {
        picture->sprite = state.sprite;
        onSpriteChanged.Raise(this);
    }
    // Raised last, so that its bindings find collider, renderer and sprite already set.
    state.onStateApplied.Raise(this, state.worldStateString);
}

void WorldStateProp::SetSolid(bool isSolid) {
    const Ref<PathfindingObstacle> obstacle = GetComponent<PathfindingObstacle>();
    if (const Ref<SceneManager> scenes = SceneManager::Instance(); scenes && obstacle) {
        // The grid finds the cells by the collider.
        objectCollider->SetEnabled(true);
        // Cells are freed while the collider is still on; the line after this block then gives it
        // its real setting, which for a false `isSolid` turns it off.
        scenes->StampObstacleInGrid(*obstacle, isSolid);
    }
    objectCollider->SetEnabled(isSolid);
    (isSolid ? onColliderEnabled : onColliderDisabled).Raise(this);
}

void WorldStateProp::SetVisible(bool isVisible) {
    objectRenderer->SetEnabled(isVisible);
    (isVisible ? onRendererEnabled : onRendererDisabled).Raise(this);
}

}
