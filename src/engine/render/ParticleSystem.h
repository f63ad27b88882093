#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Brindlecove::Engine {

class Sprite;

/// Where particles are born. `Circle` and `Box` are filled; `Ring` is the circle's rim.
enum class ParticleShape { Point, Circle, Ring, Box };

/// What a particle system does once it has stopped emitting and its last particle is gone.
enum class ParticleStopAction { None, Report, Deactivate, Destroy };

/// Sparks, smoke and confetti. A puff that flies apart, falls and fades:
///
///     "ParticleSystem": {"sprites": ["Art/Effects/star.svg"], "bursts": [{"count": 12}], "speed": [2, 4],
///                        "gravity": 6, "spin": [-180, 180], "colorOverLife": ["#ffffff", "#ffffff", "#ffffff00"]}
///
/// A field written `[least, most]` is drawn anew for each particle. A curve "over life" is a list of evenly spaced
/// steps from birth to death. Lengths are in the object's own units, so scaling the object scales the whole effect.
/// It runs on game time, and an additive material makes it glow.
class ParticleSystem : public Renderer {
public:
    struct Burst {
        void Describe(Fields& fields);

        /// Seconds into each run.
        float time = 0;
        int count = 10;
    };

    void Describe(Fields& fields) override;
    void Validate(Validator& validator) const override;
    void Draw(DrawList& list) override;
    Rect Bounds() const override;

    /// Starts a run from its beginning; living particles stay. Like `Stop` and `Clear`, it also reaches the particle
    /// systems among the object's children, so that an effect of several layers acts as one.
    void Play();
    /// Ends the emission. The living particles play out, and then the stop action follows.
    void Stop();
    /// Removes the living particles. After `Stop` this ends the run at once, without the stop action.
    void Clear();
    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    bool playOnActivate = true;
    /// Seconds of a run, for which `rate` emits. Without a rate, a run that does not loop ends with its last burst.
    float duration = 1;
    bool looping = false;
    /// Starts a looping system as if it had been running for long.
    bool prewarm = false;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 500;

    ParticleShape shape = ParticleShape::Point;
    float radius = 0.5f;
    Vec2 boxSize{1};
    /// Particles leave within `spread` degrees around `direction` (0 is right, 90 is up). In a circle or a ring the
    /// angle also says where they are born, so they fly outwards, or inwards at a negative speed.
    float direction = 90;
    float spread = 360;

    Vec2 lifetime{0.5f, 0.8f};
    Vec2 speed{1, 2};
    /// The particle's width.
    Vec2 size{0.2f, 0.3f};
    /// Degrees at birth, and degrees a second.
    Vec2 rotation{0};
    Vec2 spin{0};
    /// Turns the picture's right side towards where the particle flies.
    bool faceVelocity = false;
    /// Acceleration down the screen; negative rises.
    float gravity = 0;
    /// How fast particles slow down: 3 takes nearly all of their speed within a second.
    float drag = 0;
    /// Whether living particles move along with the object, rather than being left behind.
    bool followObject = false;

    /// Each particle takes one of these; a plain dot when there is none.
    std::vector<Ref<Sprite>> sprites;
    /// Each particle takes one of these; white when there is none.
    std::vector<Color> colors;
    /// Multiply the particle's own colour and size.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;

    ParticleStopAction stopAction = ParticleStopAction::None;
    /// Raised by the stop action `Report`, once the systems among the children have finished too.
    Event<> stopped;

protected:
    void OnActivated() override;
    void OnLateFrame() override;
    void OnDeactivated() override;

private:
    /// In world units and along the world's axes, counted from `Origin()`.
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        Color color;
        Ref<Sprite> sprite;
    };

    std::vector<Ref<ParticleSystem>> Layers() const;
    void BeginRun();
    void Advance(float seconds);
    void Move(float seconds);
    void Emit(float seconds);
    void Spawn(float placeInSpread);
    void Finish();
    Vec2 Origin() const;
    float WorldScale() const;
    float LargestGrowth() const;

    std::vector<Particle> particles;
    /// Its own, so that the number of particles does not sway the game's draws.
    RandomGenerator random;
    float runTime = 0;
    /// The fraction of a particle that `rate` has earned so far.
    float owed = 0;
    bool playing = false;
    bool emitting = false;
    bool needsWarming = false;
};

}
