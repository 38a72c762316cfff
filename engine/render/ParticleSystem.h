#pragma once
// A particle emitter: continuous emission and bursts, a start lifetime/speed/size/colour drawn
// from ranges, a shape to emit from, gravity, colour and size over the lifetime, simulated in
// local or world space. It steps in LateUpdate by the scaled (or unscaled) frame time. Random
// draws come from its own generator, seeded from the game's generator unless a seed is set, so
// headless runs repeat exactly.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Random.h"
#include "engine/render/Drawable.h"

namespace engine {

struct MinMax {
    float min = 0.0f, max = 0.0f;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}
    MinMax(float a, float b) : min(a), max(b) {}
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Point, Sphere, Hemisphere, Circle, Cone, Box };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    uint32_t randomSeed = 0;
    float age() const { return startLifetime - remainingLifetime; }
};

struct ParticleBurst {
    float time = 0.0f;
    int count = 1;
    int cycles = 1;
    float interval = 0.01f;
};

class ParticleSystem : public Drawable {
public:
    struct Main {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        MinMax startLifetime{5.0f};
        MinMax startSpeed{5.0f};
        MinMax startSize{1.0f};
        Color startColor = Color::white;
        float gravityModifier = 0.0f;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
        bool playOnAwake = true;
    };
    struct Emission {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
    };
    struct Shape {
        bool enabled = true;
        ParticleShape type = ParticleShape::Cone;
        float radius = 1.0f;
        float angle = 25.0f;  // cone half-angle, degrees
        Vector3 boxSize = Vector3::one;
    };
    struct OverLifetime {
        bool colorEnabled = false;
        Color colorStart = Color::white, colorEnd = Color::white;
        bool sizeEnabled = false;
        AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 1);
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& o);

    Main main;
    Emission emission;
    Shape shape;
    OverLifetime overLifetime;
    std::string sprite;
    SpritePathCache spriteId_;

    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause();
    void Clear();
    // Emits now, whether playing or not.
    void Emit(int count);
    // Advances by t seconds at once (restart: from the beginning, cleared).
    void Simulate(float t, bool restart = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && !stoppedEmitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Emitting, or particles still alive.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Time in the current cycle.
    float time() const { return time_; }

    int GetParticles(std::span<Particle> out) const;
    void SetParticles(std::span<const Particle> in);
    const std::vector<Particle>& particles() const { return particles_; }
    // Positions of the live particles in world space.
    int GetWorldPositions(std::span<Vector3> out) const;

    uint32_t randomSeed() const { return seed_; }
    void SetRandomSeed(uint32_t seed);

    Bounds ComputeBounds() const override;
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

    // Steps the simulation by dt now.
    void Step(float dt);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void EmitOne();
    float Draw(MinMax r) { return r.min == r.max ? r.min : rng_.Range(r.min, r.max); }
    Vector3 WorldPosition(const Particle& p) const;

    std::vector<Particle> particles_;
    Random rng_;
    uint32_t seed_ = 0;
    bool seedSet_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool stoppedEmitting_ = false;
    float time_ = 0.0f;        // in the current cycle
    float delayLeft_ = 0.0f;
    double emitCarry_ = 0.0;
    std::vector<int> burstCycles_;
};

} // namespace engine
