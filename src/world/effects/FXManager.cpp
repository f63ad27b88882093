/*
 * Effects travel between the template map, the scene and a pool. Initialize fills the map that
 * CreateEffect looks names up in, so it must have run before anything can be spawned. CreateEffect
 * prefers a finished effect from the pool to a new instance, then sorts, places and starts it.
 * PoolFX takes an effect back, inactive and parented to the manager, until GetPooledFX hands it
 * out again by its templateName.
 */
#include "world/effects/FXManager.h"

#include "characters/EntityManager.h"
#include "engine/Engine.h"
#include "engine/render/SortingGroup.h"
#include "world/effects/FX.h"

namespace Brindlecove {

using namespace Engine;

void FXManager::Describe(Fields& fields) {
    fields("maxPooledEffects", maxPooledEffects);
}

Routine FXManager::Initialize() {
    _fantasyStep = "Loading special effects";
    for (const Ref<Template>& effect : Resources::LoadAll<Template>("fx")) {
        // emplace leaves an existing entry alone, so of two effects with one name the first to
        // load is kept.
        if (!fxTemplates.emplace(effect->Name(), effect).second)
            Log::Warning("[FXManager] Skipped {}: there is another effect of that name.", effect->Path());
    }
    Log::Info("[FXManager] Loaded {} effect templates from the folder \"fx\".", fxTemplates.size());
    co_await BecomeReady();
}

Ref<SceneObject> FXManager::CreateEffect(std::string_view name, Vec3 position, float randomX, float randomY,
                                         std::optional<SortingLayer> sortingLayerID, int sortingOrder) {
    if (name.empty())
        return {};
    const auto source = fxTemplates.find(name);
    if (source == fxTemplates.end()) {
        Log::Warning("[FX Manager] No effect with name {} was found. Add its template to the folder \"fx\".", name);
        return {};
    }
    position.x += Random::Range(-randomX, randomX);
    position.y += Random::Range(-randomY, randomY);

    // The template lookup above comes first, so a name without a template gives nothing even if
    // the pool is not empty.
    Ref<SceneObject> effect = GetPooledFX(name);
    if (!effect)
        effect = Instantiate(source->second, position);
    if (const auto group = effect->GetComponentInChildren<SortingGroup>()) {
        group->sortingLayer = sortingLayerID.value_or(group->sortingLayer);
        if (sortingOrder != keepSorting)
            group->sortingOrder = sortingOrder;
    }
    // A pooled effect was moved to the origin by PoolFX and has to be placed here; a new one
    // already stands at this position.
    effect->SetPosition(position);

    if (const auto fx = effect->GetComponent<FX>()) {
        fx->StartFX();
        // This is the key that GetPooledFX compares once the effect has gone back to the pool.
        fx->templateName = name;
    } else {
        Log::Warning("[FX Manager] Effect with name {} has no FX component. Add it and configure it to avoid unwanted "
                     "behavior and enable FX pooling for better performance",
                     name);
    }
    return effect;
}

Ref<SceneObject> FXManager::GetPooledFX(std::string_view name) {
    // Entries whose effect has been destroyed are empty and are skipped. New entries join at the
    // back, so the first match is the oldest.
    const Ref<FX> fx = FirstWhere(fxPool, [name](const Ref<FX>& each) { return each && each->templateName == name; });
    if (!fx)
        return {};
    fx->Owner().SetActive(true);
    fx->Owner().SetParent({});
    RemoveFirst(fxPool, fx);
    return fx->Owner();
}

void FXManager::PoolFX(FX& fx) {
    // Two parts of one effect may end it in the same frame.
    if (Contains(fxPool, &fx))
        return;
    // Empty entries go first, so that they do not count towards the limit and front() below refers
    // to a live effect.
    RemoveNone(fxPool);
    // The check runs before the new effect is added. With a limit of 50, a pool of 50 grows to 51,
    // and a pool of 51 loses its oldest and returns to 51.
    if (Count(fxPool) > maxPooledEffects) {
        DestroyNow(fxPool.front()->Owner());
        fxPool.erase(fxPool.begin());
    }
    fx.Owner().SetParent(Owner());
    fx.Owner().SetPosition(Vec3(0));
    fx.Owner().SetActive(false);
    fxPool.emplace_back(fx);
}

void FXManager::Test() {
    CreateEffect("fxp_smoke", Vec3(EntityManager::Instance()->PlayerPosition(), 0), 1, 1);
}

}
