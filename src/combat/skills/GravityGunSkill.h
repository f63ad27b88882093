#pragma once

#include "combat/skills/Skill.h"

#include <vector>

namespace Brindlecove {

class AnimationEventBroadcaster;

/// Sends the pushable props in front of the player sliding. With the gold magnet it also toggles the gold levers and
/// pulls the coins all around. The push happens at the "push" event of its animation. A player who last pointed with
/// the mouse or a finger is first turned towards where they pointed.
class GravityGunSkill : public Skill {
public:
    bool IsUseable() override;
    void OnAnimationEvent(const std::string& tag);

    Engine::Ref<Engine::SceneObject> hand;
    Engine::Ref<AnimationEventBroadcaster> animationEventBroadcaster;
    bool animTrigger = false;
    bool hasGoldMagnet = false;

protected:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;
    Engine::Routine SkillEffect() override;

private:
    using Colliders = std::vector<Engine::Ref<Engine::Collider2D>>;

    /// Once for each activation.
    void ListenForPush();
    void Push();
    void PushProps(const Colliders& colliders);
    void AttractGold(const Colliders& colliders) const;

    bool isListening = false;
};

}
