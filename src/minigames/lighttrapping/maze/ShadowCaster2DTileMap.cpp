/*
 * Gives the carved rock its shadows by making one child shadow caster for each outline of the
 * composite collider. The outlines are read only when Generate is called, so later changes to the
 * tiles need another call.
 */
#include "minigames/lighttrapping/maze/ShadowCaster2DTileMap.h"

#include "engine/Engine.h"
#include "engine/content/Validator.h"
#include "engine/physics/CompositeCollider2D.h"
#include "engine/render/ShadowCaster2D.h"

namespace Brindlecove {

using namespace Engine;

void ShadowCaster2DTileMap::Describe(Fields& fields) {
    fields("selfShadows", selfShadows);
}

void ShadowCaster2DTileMap::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(GetComponent<CompositeCollider2D>()), "needs a CompositeCollider2D beside it");
}

void ShadowCaster2DTileMap::OnCreated() {
    tilemapCollider = GetComponent<CompositeCollider2D>();
}

void ShadowCaster2DTileMap::Generate() {
    // Old casters go at once, so the new names count from shadow_caster_0.
    DestroyAllChildren();
    for (std::vector<Vec2>& path : tilemapCollider->Paths()) {
        const Ref<SceneObject> child = CreateObject(fmt::format("shadow_caster_{}", Owner().ChildCount()), Owner());
        ShadowCaster2D& caster = *child->AddComponent<ShadowCaster2D>();
        caster.shape = std::move(path);
        caster.selfShadows = selfShadows;
    }
}

// Removes each child, whatever it is, so nothing else should be parented to this object.
void ShadowCaster2DTileMap::DestroyAllChildren() {
    for (const Ref<SceneObject>& child : Owner().Children())
        DestroyNow(child);
}

}
