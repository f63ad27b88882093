#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/riddlebook/RBookPin.h"

#include <optional>

namespace Brindlecove {

/// A goal on the sphere, whose icon is bright on the near side and dim on the far one.
class RBookGoalController : public RBookPin {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Counts once.
    void Collect();
    void FadeInIcon();
    void FadeOutIcon();
    /// Sends the icon towards the colour of the side that it is on.
    void CheckPositionIsBehind();

    Engine::Ref<Engine::SceneObject> child;
    Engine::Ref<Engine::Template> colectParticle;
    /// It has been reached.
    bool hasActivate = false;
    Engine::Ref<Engine::SpriteRenderer> icon;
    Engine::Color frontColor;
    Engine::Color backColor;
    Engine::Ref<Engine::Animator> anim;

protected:
    void OnBegin() override;
    void OnFrame() override;
    void OnLateFrame() override { UpdateLine(); }

private:
    void TintIcon(Engine::Color color, float duration);

    Engine::Tween tint;
    /// What the icon shows, or is on its way to.
    std::optional<Engine::Color> wantedColor;
};

}
