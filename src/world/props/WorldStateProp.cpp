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
    fields("worldStateString", worldStateString, "state");
    fields("enableCollider", enableCollider);
    fields("enableRenderer", enableRenderer);
    fields("sprite", sprite);
    fields("onStateApplied", onStateApplied);
}

void WorldStateProp::Describe(Fields& fields) {
    fields("worldStateDefs", worldStateDefs);
    fields("onColliderEnabled", onColliderEnabled);
    fields("onColliderDisabled", onColliderDisabled);
    fields("onRendererEnabled", onRendererEnabled);
    fields("onRendererDisabled", onRendererDisabled);
    fields("onSpriteChanged", onSpriteChanged);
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
    defaultState = GetDefaultState();
    OnWorldStateChanged();
}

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
    state.onStateApplied.Raise(this, state.worldStateString);
}

void WorldStateProp::SetSolid(bool isSolid) {
    const Ref<PathfindingObstacle> obstacle = GetComponent<PathfindingObstacle>();
    if (const Ref<SceneManager> scenes = SceneManager::Instance(); scenes && obstacle) {
        // The grid finds the cells by the collider.
        objectCollider->SetEnabled(true);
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
