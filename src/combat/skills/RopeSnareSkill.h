#pragma once

#include "combat/skills/Skill.h"

namespace Brindlecove::Engine {
class Template;
}

namespace Brindlecove {

class AnimationEventBroadcaster;
class RopeSnareSpot;
class Tween2D;

/// Swings the player across from a `RopeSnareSpot`. Elsewhere, and with the rope lure, it ties up the character that
/// the player is targeting, at the "ropelure" event of its animation.
class RopeSnareSkill : public Skill {
public:
    /// Also chooses between the swing and the lure for the next use.
    bool IsUseable() override;
    void OnAnimationEvent(const std::string& tag);

    bool IsSwinging() const;
    /// Where the latest swing ends.
    Engine::Vec2 Landing() const;

    Engine::Ref<Tween2D> movementTween;
    Engine::Ref<Engine::SceneObject> hand;
    /// The spot that the player entered last.
    Engine::Ref<RopeSnareSpot> ropeSnareSpot;
    /// One unit long, from its origin to the right. It is shown only during a swing.
    Engine::Ref<Engine::SceneObject> rope;
    bool hasRopeLure = false;
    Engine::Ref<AnimationEventBroadcaster> animationEventBroadcaster;
    bool ropeSnare = false;
    bool ropeLure = false;
    bool animTrigger = false;

protected:
    void OnInitialized() override;
    Engine::Routine SkillEffect() override;

private:
    void AddMovementTween();
    Engine::Routine Swing();
    void StretchRopeTo(Engine::Vec2 hook) const;
    Engine::Routine Lure();
    void TieUp(Character& target) const;

    static inline Engine::Ref<Engine::Template> ropesnareTemplate;
    static inline Engine::Ref<Engine::Template> ropelureTemplate;

    /// Off during a swing, so that the player passes over water and walls.
    Engine::Ref<Engine::Collider2D> _collider;
};

}
