#pragma once

#include "engine/core/Component.h"

namespace Brindlecove::Engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}

namespace Brindlecove {

class FrameAnimation;
class Gib;
class Tween2D;

/// The root of an effect. It starts the effect's parts, and when the effect is over returns it to the pool.
class FX : public Engine::Component {
public:
    /// `Auto` ends with the frame animation, or else the particle system, or else the first tween.
    enum class EndMode { Auto, FrameAnimation, ParticleSystem, Tween2D, Time, None };

    void Describe(Engine::Fields& fields) override;
    void Validate(Engine::Validator& validator) const override;

    /// Finds the parts and arranges the end, once.
    void Init();
    void StartFX();
    void StopFX();
    void End();

    /// The name under which the pool keeps it.
    std::string templateName;
    EndMode endMode = EndMode::Auto;
    std::string audioOnStarted;
    /// Seconds, for `EndMode::Time`.
    float despawnTime = 2.5f;
    bool canBePooled = true;
    /// Each start shows one of these.
    std::vector<Engine::Ref<Engine::Sprite>> randomSpritePool;
    bool randomAngle = false;

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    void FindParts();
    void ArrangeEnd();

    bool isInitialized = false;
    Engine::Ref<FrameAnimation> _frameAnimation;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    std::vector<Engine::Ref<Tween2D>> _tweens2D;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    float curDespawnTime = 0;
    std::vector<Engine::Ref<Gib>> _gibs;
};

}
