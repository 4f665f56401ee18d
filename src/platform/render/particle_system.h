// Particle effects.
#pragma once

#include "platform/core/random.h"
#include "platform/render/renderer.h"

/// Where particles start, and which way they go: out from a sphere or from a ring on the ground, out from a ring that
/// faces the viewer (`Disc`), or upwards from a cone or a box.
NAMED_ENUM(EmitterShape, Sphere, Ring, Disc, Cone, Box);
/// `Flat` lies in the emitter's x-z plane; `Stretched` is drawn out along its motion.
NAMED_ENUM(ParticleFacing, Camera, Flat, Stretched);

/// Emits and moves particles, drawn or not. Lengths are in its object's space; a pair of numbers is a random range.
/// Each operation also reaches the systems on the objects below, unless told not to.
class ParticleSystem : public Renderer {
public:
    /// Goes on after a pause, and otherwise starts over unless it is emitting.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Stops emitting; the particles that are out live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// True while it emits or has particles.
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return !mPaused && IsAlive(false); }
    bool IsPaused() const { return mPaused; }
    int ParticleCount() const { return static_cast<int>(mParticles.size()); }

    void Draw(DrawContext& context) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    bool playOnEnable = true;
    bool looping = false;
    /// A looping system starts as if it had been running for a while.
    bool prewarm = false;
    float delay = 0;
    float duration = 1;
    /// Particles a second, and particles at the start of each pass.
    float rate = 0;
    int burst = 0;
    int maxParticles = 300;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// Half the opening of a cone, in degrees.
    float angle = 20;
    Vector3 box = kOne;
    /// Particles stay behind when the emitter moves.
    bool worldSpace = false;

    Vector2 lifetime{1};
    Vector2 speed{1};
    Vector2 size{0.2f};
    /// Degrees, and degrees a second.
    Vector2 rotation{0};
    Vector2 spin{0};
    /// Downwards in the world.
    float gravity = 0;
    /// How fast the speed falls off, per second.
    float drag = 0;
    /// Multiplies the size by the end of a life.
    float endSize = 1;
    /// Each particle takes a colour between these two, and `endColor` multiplies it by the end of its life.
    Color startColor;
    std::optional<Color> otherColor;
    Color endColor;
    /// The fractions of a life in which it fades in and out.
    Vector2 fade{0.1f, 0.5f};
    ParticleFacing facing = ParticleFacing::Camera;

protected:
    std::string_view DefaultShader() const override { return "Additive"; }
    std::string_view DefaultImage() const override { return "particles/glow"; }

private:
    struct Particle {
        Vector3 position, velocity;
        float age, lifetime, size, rotation, spin;
        Color color;
    };

    void Advance(float seconds);
    void Emit(float seconds);
    void Spawn();
    float Pick(Vector2 range) { return mRandom.Range(range.x, range.y); }
    float Scale() const { return std::abs(Object()->WorldScale().x); }

    std::vector<Particle> mParticles;
    /// Its own, so that effects never change the game's random numbers.
    RandomSource mRandom;
    bool mEmitting = false, mPaused = false, mBurstDue = false;
    /// Within the pass; negative during the delay.
    float mTime = 0;
    float mOwed = 0;

    FIELDS(playOnEnable, looping, prewarm, delay, duration, rate, burst, maxParticles, shape, radius, angle, box,
           worldSpace, lifetime, speed, size, rotation, spin, gravity, drag, endSize, startColor, otherColor, endColor,
           fade, facing);
};
