/*
 * Hands the SpriteRenderer the bone to draw at when the skin is activated, and null when it is
 * deactivated. The name is looked up at activation, so a later change of `bone` takes effect at
 * the next one.
 */
#include "engine/animation/SpriteSkin.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/content/Validator.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove::Engine {

void SpriteSkin::Describe(Fields& fields) {
    fields("bone", bone);
}

void SpriteSkin::Validate(Validator& validator) const {
    validator.Require(static_cast<bool>(GetComponent<SpriteRenderer>()), "a skin needs a SpriteRenderer");
    validator.Require(FindBone() != nullptr, "the rig has no bone \"" + bone + '"');
}

void SpriteSkin::OnActivated() {
    Bind(FindBone());
}

void SpriteSkin::OnDeactivated() {
    Bind(nullptr);
}

SceneObject* SpriteSkin::FindBone() const {
    // Without an animator there is no rig to search, and Bind then passes null just as for a
    // deactivated skin.
    const Ref<Animator> animator = GetComponentInParent<Animator>();
    return animator ? FindRigPart(animator->Owner(), bone) : nullptr;
}

void SpriteSkin::Bind(SceneObject* target) const {
    if (const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>())
        renderer->DrawAt(target);
}

}
