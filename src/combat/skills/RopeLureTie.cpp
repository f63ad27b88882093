/*
 * Wraps a coil around the caught character, using a tween to tighten it to the width of the
 * character's combined renderers. Whoever creates it must set `target` before it begins. From then
 * on it checks each frame whether the target and its rope stun are still there, and destroys its
 * own object when they are not.
 */
#include "combat/skills/RopeLureTie.h"

#include "characters/animation/Tween2D.h"
#include "characters/entities/Character.h"
#include "characters/states/CharacterStateResolver.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "services/achievements/AchievementVariable.h"

namespace Brindlecove {

using namespace Engine;

void RopeLureTie::Describe(Fields& fields) {
    fields("_achievementVariable", _achievementVariable);
}

void RopeLureTie::OnBegin() {
    constexpr float looseScale = 3;

    if (_achievementVariable)
        _achievementVariable->IncrementValue(1);
    if (!target)
        return;
    MeasureTarget();
    stateResolver = target->stateResolver;

    // The tween starts from the current scale, so the wide one has to be in place first.
    Owner().SetLocalScale(Vec3(looseScale));
    const Ref<Tween2D> tightening = GetComponent<Tween2D>();
    tightening->TargetSize = {bounds.Width(), 1};
    tightening->StartTween(Tween2D::TweenDirection::Normal, Tween2D::TweenFrom::Current, 0);
}

void RopeLureTie::OnFrame() {
    if (!target || (stateResolver && !stateResolver->HasState(CharacterStateIds::stunRope)))
        Destroy(Owner());
}

void RopeLureTie::MeasureTarget() {
    renderers = target->Owner().GetComponentsInChildren<Renderer>();
    if (renderers.empty())
        return;
    // Starting from a real box keeps the origin out of the union. Boxes spanning x 1 to 3 and 2 to
    // 5 give 1 to 5, a width of 4.
    bounds = renderers.front()->Bounds();
    for (const Ref<Renderer>& renderer : renderers) {
        const Rect box = renderer->Bounds();
        bounds = {glm::min(bounds.min, box.min), glm::max(bounds.max, box.max)};
    }
}

}
