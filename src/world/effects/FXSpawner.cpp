/*
 * A timer counts up to a randomly drawn interval, then asks FXManager for the effect and draws the
 * next interval. The manager must exist by the time the first interval runs out.
 */
#include "world/effects/FXSpawner.h"

#include "engine/Engine.h"

namespace Brindlecove {

using namespace Engine;

void FXSpawner::Describe(Fields& fields) {
    fields("fxName", fxName, "effect");
    fields("interval", interval);
    fields("randomInterval", randomInterval);
    fields("currentInterval", currentInterval);
    fields("cooldown", cooldown);
    fields("randomX", randomX);
    fields("randomY", randomY);
    fields("sortingLayerName", sortingLayerName, "sorting layer");
    fields("sortingOrder", sortingOrder);
    fields("spawnAsChild", spawnAsChild);
}

void FXSpawner::OnFrame() {
    if (fxName.empty())
        SetEnabled(false);
    if (cooldown > currentInterval)
        return;
    // Both values start at 0 by default, so the first frame that takes any time spawns at once.
    cooldown += Time::Delta();
    if (cooldown > currentInterval) {
        cooldown = 0;
        // With interval 1 and randomInterval 1, the next spawn comes 1 to 2 seconds later.
        currentInterval = interval + Random::Range(0.f, randomInterval);
        Spawn();
    }
}

void FXSpawner::Spawn() {
    std::optional<SortingLayer> layer;
    // An unset layer tells CreateEffect to leave the layer of the effect's sorting group as it is.
    if (!sortingLayerName.empty())
        layer = SortingLayer::Named(sortingLayerName);
    const Ref<SceneObject> effect =
        FXManager::Instance()->CreateEffect(fxName, Owner().Position(), randomX, randomY, layer, sortingOrder);
    // The effect is placed before it is attached. CreateEffect may give nothing, for example for
    // an unknown name.
    if (effect && spawnAsChild)
        effect->SetParent(Owner());
}

}
