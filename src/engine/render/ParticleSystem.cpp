/*
 * Simulates particles and draws them as textured quads. While a run is playing, each late frame
 * first moves and ages the living particles, then emits new ones; `Draw` and `Bounds` only read
 * the result. `emitting` says that births continue, `playing` that the run has not finished, so a
 * stopped system plays on until its last particle has died. Play, stop and clear reach the systems
 * on child objects too, and a parent carries out its stop action only after those have finished.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/content/Fields.h"
#include "engine/content/Validator.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Brindlecove::Engine {

namespace {

/// A shorter run would loop many times within a frame.
constexpr float shortestDuration = 0.01f;
// All births of one step share an age, so a longer step would warm up in visible clumps.
constexpr float prewarmStep = 0.05f;

// Spaces the steps evenly over a life: with three steps, a life of 0.75 falls at place 1.5,
// halfway between the second and the third.
template <class T>
T OverLife(const std::vector<T>& steps, float life, T neutral) {
    if (steps.size() < 2)
        return steps.empty() ? neutral : steps.front();
    const float place = Clamp01(life) * static_cast<float>(steps.size() - 1);
    // At the end of life the place is the last index; staying one below it keeps `step + 1` within
    // the list.
    const std::size_t step = std::min(static_cast<std::size_t>(place), steps.size() - 2);
    return Lerp(steps[step], steps[step + 1], place - static_cast<float>(step));
}

template <class T>
T PickOrDefault(const std::vector<T>& choices, RandomGenerator& random) {
    return choices.empty() ? T() : choices[random.Range(0, static_cast<int>(choices.size()))];
}

Bitmap MakeDot() {
    constexpr int size = 64;
    Bitmap dot(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Opaque up to 28 pixels from the centre, then fading to nothing at 31, which leaves
            // the bitmap's border clear.
            const float insideBy = size / 2.f - 1 - Distance(Vec2(x, y) + 0.5f, Vec2(size / 2.f));
            dot.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(255 * Clamp01(insideBy / 3))};
        }
    }
    return dot;
}

}

void ParticleSystem::Burst::Describe(Fields& fields) {
    fields("time", time);
    fields("count", count);
}

// Only settings are listed: the state of a run, such as its particles and `runTime`, stays out.
void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("playOnActivate", playOnActivate);
    fields("duration", duration);
    fields("looping", looping);
    fields("prewarm", prewarm);
    fields("rate", rate);
    fields("bursts", bursts);
    fields("maxParticles", maxParticles);
    fields("shape", shape);
    fields("radius", radius);
    fields("boxSize", boxSize);
    fields("direction", direction);
    fields("spread", spread);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("faceVelocity", faceVelocity);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("followObject", followObject);
    fields("sprites", sprites);
    fields("colors", colors);
    fields("colorOverLife", colorOverLife);
    fields("sizeOverLife", sizeOverLife);
    fields("stopAction", stopAction);
}

void ParticleSystem::Validate(Validator& validator) const {
    validator.Require(rate > 0 || !bursts.empty(), "a particle system needs a rate or a burst");
    validator.Require(lifetime.x > 0 && lifetime.y > 0, "particles need a lifetime");
    // `Emit` counts a burst from the start of a step up to but not including its end, so with a
    // duration of 2 a burst at 2 would never come.
    for (const Burst& burst : bursts)
        validator.Require(burst.time >= 0 && burst.time < duration, "a burst must lie within the duration");
}

// Particles still alive from an earlier run are kept; only the clock and the emission start
// afresh.
void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& layer : Layers())
        layer->BeginRun();
}

// Living particles fly on, and `OnLateFrame` finishes the run once they are gone.
void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& layer : Layers())
        layer->emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& layer : Layers()) {
        layer->particles.clear();
        // A layer that had already stopped has nothing left to wait for, and ends here without its
        // stop action.
        layer->playing = layer->emitting;
    }
}

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    if (playOnActivate)
        BeginRun();
}

// Being switched off ends the run at once, without passing through `Finish`.
void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    particles.clear();
    playing = emitting = false;
}

// Late, so that particles are born where the object is drawn.
void ParticleSystem::OnLateFrame() {
    if (!playing || Time::Delta() <= 0)
        return;
    // The flag is cleared as it is read, so a run warms up once, on its first frame in which time
    // passes.
    if (std::exchange(needsWarming, false)) {
        // Covers the longest lifetime, so that the births and deaths of a steady rate have
        // balanced: a lifetime of 0.12 takes three steps.
        for (float warmed = 0; warmed < std::max(lifetime.x, lifetime.y); warmed += prewarmStep)
            Advance(prewarmStep);
    }
    Advance(Time::Delta());
    // Systems on the same object are left out of the wait, or this one would wait for itself.
    if (!emitting && particles.empty() && std::ranges::none_of(Layers(), [this](const Ref<ParticleSystem>& layer) {
            return &layer->Owner() != &Owner() && layer->playing && layer->IsActiveAndEnabled();
        }))
        Finish();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Layers() const {
    return Owner().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::BeginRun() {
    playing = emitting = true;
    needsWarming = prewarm && looping;
    runTime = owed = 0;
    random = Random::NewGenerator();
}

// Moving comes first, so that newborn particles are drawn at their birthplace and not a step
// further on.
void ParticleSystem::Advance(float seconds) {
    Move(seconds);
    Emit(seconds);
}

void ParticleSystem::Move(float seconds) {
    const float fall = gravity * WorldScale() * seconds;
    // Exponential decay slows a particle alike whether a second passes in one step or in many, and
    // never turns it back.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= fall;
        particle.velocity *= keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    // The lower bound also keeps the loop finite: with a duration of zero, a looping run would
    // take steps of zero for ever.
    const float runLength = std::max(duration, shortestDuration);
    // A step that crosses the end of a run is split there: with a duration of 1, half a second
    // from 0.8 becomes 0.2 up to the end and 0.3 of the next run.
    while (emitting && seconds > 0) {
        const float from = runTime;
        const bool runEnds = seconds >= runLength - from;
        const float step = runEnds ? runLength - from : seconds;
        seconds -= step;
        runTime = runEnds ? runLength : from + step;

        // The fraction is carried over: a rate of 10 over 0.25 seconds owes 2.5, so two are born
        // and 0.5 waits. Births cut off by `maxParticles` below are dropped, not owed.
        owed += rate * step;
        int count = static_cast<int>(owed);
        owed -= static_cast<float>(count);
        bool moreToCome = rate > 0 && !runEnds;
        for (const Burst& burst : bursts) {
            count += burst.time >= from && burst.time < runTime ? burst.count : 0;
            moreToCome = moreToCome || (burst.time >= runTime && !runEnds);
        }
        // Those born together share the spread out among them, so that a small burst is never lopsided.
        count = std::min(count, maxParticles - ParticleCount());
        // Each particle gets a random place in its own slice: four in a spread of 80 take 20 each,
        // the first from 40 to 20 below `direction`.
        for (int index = 0; index < count; ++index)
            Spawn((static_cast<float>(index) + random.Value()) / static_cast<float>(count));

        // Without looping, emission ends with the run, or sooner when there is no rate and the
        // last burst is out.
        emitting = looping || moreToCome;
        if (runEnds)
            runTime = 0;
    }
}

void ParticleSystem::Spawn(float placeInSpread) {
    const auto within = [this](Vec2 range) { return random.Range(range.x, range.y); };
    const Vec2 heading = DirectionOf(direction + spread * (placeInSpread - 0.5f));
    Vec2 birthplace(0);
    // The square root spreads births evenly over the area: a random 0.25 lands at half the radius,
    // within which a quarter of the circle lies.
    if (shape == ParticleShape::Circle)
        birthplace = heading * radius * std::sqrt(random.Value());
    else if (shape == ParticleShape::Ring)
        birthplace = heading * radius;
    else if (shape == ParticleShape::Box)
        birthplace = boxSize * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};

    Particle& particle = particles.emplace_back();
    // Kept relative to `Origin`, which `Draw` and `Bounds` add again: particles that follow the
    // object move along with it, the others stay where they were born.
    particle.position = Vec2(Owner().TransformPoint({birthplace, 0})) - Origin();
    // The zero in the last place leaves out the object's position, so that only its rotation and
    // scale act on the velocity.
    particle.velocity = Owner().LocalToWorld() * glm::vec4(heading * within(speed), 0, 0);
    particle.lifetime = within(lifetime);
    particle.size = within(size) * WorldScale();
    particle.rotation = within(rotation);
    particle.spin = within(spin);
    particle.color = PickOrDefault(colors, random);
    particle.sprite = PickOrDefault(sprites, random);
}

void ParticleSystem::Finish() {
    // Cleared before the stop action, so that a listener to `stopped` can play the system again
    // without that being undone.
    playing = false;
    if (stopAction == ParticleStopAction::Report)
        stopped.Raise();
    else if (stopAction == ParticleStopAction::Deactivate)
        Owner().SetActive(false);
    else if (stopAction == ParticleStopAction::Destroy)
        Destroy(Ref(Owner()));
}

Vec2 ParticleSystem::Origin() const {
    return followObject ? Owner().Position2D() : Vec2(0);
}

float ParticleSystem::WorldScale() const {
    // A mirrored object has a negative scale, which must not turn sizes or gravity around: a scale
    // of -2 by 1 gives 2.
    const Vec2 scale = glm::abs(Owner().WorldScale());
    return std::max(scale.x, scale.y);
}

// Blending between steps never exceeds the largest of them, so this bounds the growth at every
// age.
float ParticleSystem::LargestGrowth() const {
    return sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
}

void ParticleSystem::Draw(DrawList& list) {
    // Static, so that every system asks for the dot under the same key.
    static const PictureKey dotKey{NewPictureSourceId()};
    static constexpr std::array triangles{0, 1, 2, 0, 2, 3};

    list.SetTransform();
    const Vec2 origin = Origin();
    // One size of picture serves every particle for all its life.
    const float largest = std::max(size.x, size.y) * LargestGrowth() * WorldScale();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const Sprite* sprite = particle.sprite.Get();
        // The particle's size is its width, and the height follows the sprite: 64 by 128 pixels
        // give 1 by 2.
        const Vec2 proportions = sprite ? sprite->PixelSize() / sprite->PixelSize().x : Vec2(1);
        const Vec2 extent = proportions * particle.size * OverLife(sizeOverLife, life, 1.f);
        const Vec2 center = origin + particle.position;
        // No corner lies further from the centre than the quad's diagonal while the pivot is
        // within the sprite, so this box holds it at any rotation.
        if (!list.IsVisible(Rect::FromCenter(center, Vec2(2 * glm::length(extent)))))
            continue;

        const Vec2 pivot = sprite ? sprite->Pivot() : Vec2(0.5f);
        const Vec2 right = DirectionOf(particle.rotation + (faceVelocity ? AngleOf(particle.velocity) : 0));
        const Color color = particle.color * OverLife(colorOverLife, life, Color::White());
        const auto corner = [&](Vec2 uv) {
            // The pivot lands on the particle's position, and the quad turns around it.
            const Vec2 offset = (uv - pivot) * extent;
            return Vertex{center + right * offset.x + Vec2(-right.y, right.x) * offset.y, color, uv};
        };
        const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
        list.AddTriangles(sprite ? list.PictureOf(*sprite, proportions * largest) : list.PictureOf(dotKey, MakeDot),
                          corners, triangles);
    }
}

Rect ParticleSystem::Bounds() const {
    const Vec2 origin = Origin();
    const float growth = LargestGrowth();
    // Starting at the object gives a system without particles a box of no size there, not one at
    // the world's origin.
    Rect box{Owner().Position2D(), Owner().Position2D()};
    for (const Particle& particle : particles) {
        box.min = glm::min(box.min, origin + particle.position - particle.size * growth);
        box.max = glm::max(box.max, origin + particle.position + particle.size * growth);
    }
    return box;
}

}
