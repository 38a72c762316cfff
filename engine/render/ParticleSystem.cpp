/*
 * Runs an emitter and its particles on the CPU and submits one sprite quad per live particle. Play
 * resets the cycle state, and LateUpdate or Simulate feeds time to Step, which ages and moves the
 * living, then emits through EmitOne. Stopping has two stages: emission ends first, and the system
 * counts as playing until its last particle is gone. Random values come from the system's own
 * generator, so the order of draws is part of a seeded result.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
}

// Copies the settings and the seed but no particles, play state or generator state; the copy's
// Awake initialises its generator.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Drawable(o), main(o.main), emission(o.emission), shape(o.shape), overLifetime(o.overLifetime), sprite(o.sprite),
      seed_(o.seed_), seedSet_(o.seedSet_) {}

void ParticleSystem::SetRandomSeed(uint32_t seed) {
    seed_ = seed;
    seedSet_ = true;
    rng_.InitState(seed);
}

void ParticleSystem::Awake() {
    // Takes a number from the global generator only when no seed was set, so a seeded system
    // leaves the global sequence untouched.
    if (!seedSet_) seed_ = Random::Global().NextUInt();
    rng_.InitState(seed_);
    if (main.playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Resuming keeps the clock, the delay and the burst counters where they were.
    if (paused_) {
        paused_ = false;
        return;
    }
    // No restart while emitting. After a plain Stop the call goes on and begins a new cycle beside
    // the particles still alive.
    if (playing_ && !stoppedEmitting_) return;
    playing_ = true;
    stoppedEmitting_ = false;
    time_ = 0.0f;
    delayLeft_ = main.startDelay;
    emitCarry_ = 0.0;
    // One counter per burst. Step indexes them by burst, so set up the bursts before calling Play.
    burstCycles_.assign(emission.bursts.size(), 0);
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    stoppedEmitting_ = true;
    paused_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
    // With particles left, playing_ stays true and Step clears it once they have died.
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float t, bool restart) {
    if (restart) {
        particles_.clear();
        // Both flags must be down before Play, which would otherwise just resume or return early.
        // The generator is not reseeded, so a second restart yields different random values.
        playing_ = false;
        paused_ = false;
        Play();
    }
    // In frame-sized steps so that bursts and lifetimes land as they would when played.
    const float step = 1.0f / 30.0f;
    while (t > 0.0f) {
        float dt = std::min(step, t);
        Step(dt);
        t -= dt;
    }
}

void ParticleSystem::EmitOne() {
    // At the cap the request is dropped before any random number is drawn.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Particle p;
    // With the shape disabled, particles leave the origin along forward.
    Vector3 dir = Vector3::forward, pos;
    if (shape.enabled) {
        switch (shape.type) {
            case ParticleShape::Point: dir = rng_.onUnitSphere(); break;
            case ParticleShape::Sphere:
                pos = rng_.insideUnitSphere() * shape.radius;
                // Flies outward from the centre; a point exactly at the centre has no direction,
                // so one is drawn.
                dir = pos.sqrMagnitude() > 0 ? pos.normalized() : rng_.onUnitSphere();
                break;
            case ParticleShape::Hemisphere: {
                pos = rng_.insideUnitSphere() * shape.radius;
                // Folds the lower half of the ball onto the +z side.
                pos.z = std::fabs(pos.z);
                dir = pos.sqrMagnitude() > 0 ? pos.normalized() : Vector3::forward;
                break;
            }
            case ParticleShape::Circle: {
                Vector2 c = rng_.insideUnitCircle() * shape.radius;
                pos = Vector3(c.x, c.y, 0);
                dir = pos.sqrMagnitude() > 0 ? pos.normalized() : Vector3::up;
                break;
            }
            case ParticleShape::Cone: {
                Vector2 c = rng_.insideUnitCircle();
                pos = Vector3(c.x, c.y, 0) * shape.radius;
                float spread = std::tan(shape.angle * Mathf::Deg2Rad);
                // The tilt grows towards the rim. At 45 degrees a point on the rim leaves at 45,
                // one halfway out at about 27, and the centre straight along z.
                dir = Vector3(c.x * spread, c.y * spread, 1.0f).normalized();
                break;
            }
            case ParticleShape::Box:
                pos = Vector3(rng_.Range(-0.5f, 0.5f) * shape.boxSize.x, rng_.Range(-0.5f, 0.5f) * shape.boxSize.y,
                              rng_.Range(-0.5f, 0.5f) * shape.boxSize.z);
                dir = Vector3::forward;
                break;
        }
    }
    // Kept above zero so that the particle is not born dead and age over lifetime stays defined.
    p.startLifetime = std::max(0.0001f, Draw(main.startLifetime));
    p.remainingLifetime = p.startLifetime;
    p.startSize = Draw(main.startSize);
    p.startColor = main.startColor;
    p.randomSeed = rng_.NextUInt();
    Vector3 v = dir * Draw(main.startSpeed);
    // World particles are converted once, at birth, and no longer follow the emitter; local ones
    // stay relative to it.
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        const Transform& t = transform();
        pos = t.TransformPoint(pos);
        v = t.TransformDirection(v);
    }
    p.position = pos;
    p.velocity = v;
    particles_.push_back(p);
}

void ParticleSystem::Step(float dt) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (paused_ || !(dt > 0.0f)) return;
    dt *= main.simulationSpeed;
    // Age and move the living.
    Vector3 gravity = Vector3::down * (kGravity * main.gravityModifier);
    // Gravity points down in the world, so for local particles it is turned into the emitter's
    // axes.
    if (main.simulationSpace == ParticleSimulationSpace::Local && main.gravityModifier != 0.0f)
        gravity = transform().InverseTransformDirection(gravity);
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        // Velocity first, then position: from rest with modifier 1 and a step of 0.1, the speed
        // becomes 0.981 and the particle falls 0.0981.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

    if (playing_ && !stoppedEmitting_) {
        if (delayLeft_ > 0.0f) {
            delayLeft_ -= dt;
            if (delayLeft_ > 0.0f) return;
            // Passes on the time left after the delay: a delay of 0.05 with steps of 0.033 ends in
            // the second step, which emits for about 0.017.
            dt = -delayLeft_;
            delayLeft_ = 0.0f;
        }
        time_ += dt;
        if (emission.enabled) {
            // Carries the fraction over: 10 per second at 1/30 s adds a third per step, so about
            // every third step emits one.
            emitCarry_ += static_cast<double>(emission.rateOverTime) * dt;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= n;
            Emit(n);
            for (size_t i = 0; i < emission.bursts.size(); ++i) {
                const ParticleBurst& b = emission.bursts[i];
                // A loop, because a long step can cover several cycles. Time 0.1, interval 0.2 and
                // 3 cycles fire at 0.1, 0.3 and 0.5; the small tolerance absorbs rounding in the
                // summed clock.
                while (burstCycles_[i] < b.cycles && b.time + burstCycles_[i] * b.interval <= time_ + 1e-6f) {
                    Emit(b.count);
                    ++burstCycles_[i];
                }
            }
        }
        if (time_ >= main.duration) {
            if (main.loop) {
                // Keeps the overshoot: 1.02 in a duration of 1 continues at 0.02. The lower limit
                // avoids fmod by zero.
                time_ = std::fmod(time_, std::max(main.duration, 0.0001f));
                burstCycles_.assign(emission.bursts.size(), 0);
            } else {
                stoppedEmitting_ = true;
            }
        }
    }
    if (stoppedEmitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::LateUpdate() { Step(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    int n = static_cast<int>(std::min(out.size(), particles_.size()));
    std::copy_n(particles_.begin(), n, out.begin());
    return n;
}

void ParticleSystem::SetParticles(std::span<const Particle> in) {
    particles_.assign(in.begin(), in.end());
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == ParticleSimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

int ParticleSystem::GetWorldPositions(std::span<Vector3> out) const {
    int n = static_cast<int>(std::min(out.size(), particles_.size()));
    for (int i = 0; i < n; ++i) out[i] = WorldPosition(particles_[i]);
    return n;
}

Bounds ParticleSystem::ComputeBounds() const {
    if (particles_.empty()) return Drawable::ComputeBounds();
    Bounds b(WorldPosition(particles_[0]), Vector3::zero);
    for (const auto& p : particles_) b.Encapsulate(WorldPosition(p));
    return b;
}

void ParticleSystem::CollectDrawItems(std::vector<DrawItem>& out) const {
    for (const auto& p : particles_) {
        // 0 at birth, 1 at death. A zero start lifetime can come in through SetParticles and
        // counts as fully aged.
        float life = p.startLifetime > 0 ? Mathf::Clamp01(p.age() / p.startLifetime) : 1.0f;
        float size = p.startSize * (overLifetime.sizeEnabled ? overLifetime.size.Evaluate(life) : 1.0f);
        Color c = p.startColor;
        if (overLifetime.colorEnabled) c = c * Color::Lerp(overLifetime.colorStart, overLifetime.colorEnd, life);
        Vector3 w = WorldPosition(p);
        float h = size * 0.5f;
        DrawItem item = MakeItem(DrawKind::Sprite);
        item.sprite = spriteId_.Get(sprite);
        // Corners are offset along the world x and y axes, so the emitter's rotation moves a
        // particle but does not turn its quad.
        item.corners = {w + Vector3(-h, -h, 0), w + Vector3(h, -h, 0), w + Vector3(h, h, 0), w + Vector3(-h, h, 0)};
        item.color = tint(c);
        out.push_back(std::move(item));
    }
}

} // namespace engine
