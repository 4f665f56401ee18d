/*
 * Simulates particles on the processor and draws them as one quad apiece. While a system plays,
 * OnLateUpdate calls Advance, which ages and moves the living particles, drops the expired ones
 * and lets Emit call Spawn for new ones; prewarming drives the same path in fixed steps. mTime is
 * the clock of the current pass, and mOwed carries the fraction of a particle between steps.
 * Operations with children walk this object too, and do the work through a second call with
 * withChildren false.
 */
#include "platform/render/particle_system.h"

#include <numbers>

#include "platform/render/draw_context.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kPrewarmStep = 0.05f;
/// A stretched particle covers the way that it goes in this time.
constexpr float kStretchSeconds = 0.06f;

/// Visits the systems on the object and on the active objects below it.
void ForEachSystem(const SceneObject& object, const auto& visit) {
    for (const auto& component : object.OwnedComponents()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
    }
    for (const auto& child : object.OwnedChildren()) {
        // An inactive child is skipped with its whole subtree; the starting object's own state is
        // not tested.
        if (child->IsActiveSelf()) ForEachSystem(*child, visit);
    }
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        // Going on after a pause must not set off again the parts of an effect that had finished.
        const bool resuming = mPaused;
        // `resuming` is read before the walk, because the walk also visits this system and clears
        // its mPaused.
        return ForEachSystem(*Object(), [&](ParticleSystem& system) {
            if (!resuming || system.mPaused) system.Play(false);
        });
    }
    // The exchange comes first, so a paused system is released even if it is still emitting, and
    // then goes on from where it was instead of restarting.
    if (std::exchange(mPaused, false) || mEmitting || !IsActiveAndEnabled()) return;
    mEmitting = mBurstDue = true;
    mTime = -delay;
    mOwed = 0;
    // Room for the most that should be out at once: a burst of 10, a rate of 20 and lifetimes up
    // to 1.5 give 10 + 30 + 2 = 42, within maxParticles.
    mParticles.reserve(
        static_cast<size_t>(std::clamp(burst + CeilToInt(rate * lifetime.y) + 2, 0, std::max(maxParticles, 0))));
    if (!looping || !prewarm) return;
    // Runs through the delay and one longest lifetime, so that particles of every age are out; 1
    // second without delay takes about 20 steps.
    for (float warmed = 0; warmed < lifetime.y + delay; warmed += kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleSystem::Pause(bool withChildren) {
    if (!IsAlive(withChildren)) return;
    if (withChildren) ForEachSystem(*Object(), [](ParticleSystem& system) { system.Pause(false); });
    // Set even when just a system below is alive: Play on this one then knows that it is resuming.
    // Idle systems below stay unmarked, as their own Pause returns early.
    mPaused = true;
}

void ParticleSystem::Stop(bool withChildren) {
    if (withChildren) return ForEachSystem(*Object(), [](ParticleSystem& system) { system.Stop(false); });
    // Clearing mPaused too lets the remaining particles move on and die, since a paused system is
    // not advanced.
    mEmitting = mPaused = false;
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren) return ForEachSystem(*Object(), [](ParticleSystem& system) { system.Clear(false); });
    mParticles.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = mEmitting || !mParticles.empty();
    if (withChildren) ForEachSystem(*Object(), [&](const ParticleSystem& system) { alive |= system.IsAlive(false); });
    return alive;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Seeded after the base call, which assigns a new serial, and before Play, whose prewarming
    // may already draw random numbers.
    mRandom = RandomSource(Serial());
    if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(false);
    Clear(false);
}

void ParticleSystem::OnLateUpdate() {
    if (IsPlaying()) Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    Vector3 fall = kZero;
    // Velocities are kept in the space of the particles. World ones need the object's scale
    // applied, while local ones need the world's down turned into the object's axes.
    if (gravity != 0) fall = (worldSpace ? -kUp * Scale() : glm::conjugate(Object()->Rotation()) * -kUp) * gravity;
    // Exponential decay does not depend on the frame rate: a drag of 2 keeps the same share over
    // one step of 0.5 s as over five of 0.1 s, about 0.37.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : mParticles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall * seconds) * kept;
        particle.position += particle.velocity * seconds;
    }
    // Removal comes before Emit to free places under maxParticles. It also keeps age / lifetime
    // below 1 in Draw.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (mEmitting) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    mTime += seconds;
    if (mTime < 0) return;
    if (std::exchange(mBurstDue, false)) mOwed += static_cast<float>(burst);
    // The step that ends the delay counts just its part after zero: with a delay of 0.1 and a step
    // of 0.25, mTime is 0.15 and so is the time credited.
    mOwed += rate * std::min(seconds, mTime);
    const float due = std::floor(mOwed);
    mOwed -= due;
    // Particles over the limit are dropped, not postponed, as `due` has already been taken off
    // mOwed.
    for (int count = std::min(FloorToInt(due), maxParticles - ParticleCount()); count > 0; --count) Spawn();
    if (mTime < duration) return;
    mEmitting = mBurstDue = looping;
    // The overshoot carries into the next pass, which keeps loops in time. A zero duration is kept
    // away from fmod, which would give NaN.
    mTime = duration > 0 ? std::fmod(mTime, duration) : 0;
}

void ParticleSystem::Spawn() {
    const float turn = Pick({0, kFullTurn});
    const Vector3 around(std::cos(turn), 0, std::sin(turn));
    Vector3 direction = around;
    if (shape == EmitterShape::Disc) direction = {around.x, around.z, 0};
    if (shape == EmitterShape::Sphere) {
        // An even choice of height spreads points evenly over a sphere's surface; choosing an
        // angle instead would crowd the poles.
        const float height = Pick({-1, 1});
        direction = around * std::sqrt(1 - height * height) + kUp * height;
    }
    Vector3 position = direction * radius;
    if (shape == EmitterShape::Cone) {
        // The square root spreads the starts evenly over the disc. The lean grows with the
        // distance from the axis, so at half the radius a cone of 20 degrees leans by 10.
        const float out = std::sqrt(Pick({0, 1})), lean = glm::radians(angle) * out;
        position *= out;
        direction = around * std::sin(lean) + kUp * std::cos(lean);
    }
    if (shape == EmitterShape::Box) {
        position = box * Vector3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        direction = kUp;
    }

    Vector3 velocity = direction * Pick(speed);
    if (worldSpace) {
        position = Object()->LocalToWorld(position);
        // A w of 0 leaves out the object's translation, which must not affect a velocity.
        velocity = Object()->WorldMatrix() * Vector4(velocity, 0);
    }
    // The lower bound on the lifetime protects the division by it in Draw.
    mParticles.push_back({position, velocity, 0, std::max(Pick(lifetime), 1e-3f), Pick(size), Pick(rotation),
                          Pick(spin), Lerp(startColor, otherColor.value_or(startColor), Pick({0, 1}))});
}

void ParticleSystem::Draw(DrawContext& context) {
    if (mParticles.empty()) return;
    const Paint paint = MaterialPaint(context);
    const Matrix4 toWorld = worldSpace ? Matrix4(1) : Object()->WorldMatrix();
    const float scale = Scale();
    const Image& texture = Texture();
    // The greatest size a particle can reach, measured at the emitter's distance, picks one atlas
    // resolution for the whole system.
    const float pixels =
        size.y * std::max(endSize, 1.f) * scale * context.PixelsPerUnit(context.Project(Object()->Position()));
    const AtlasRegion& region = context.atlas.ForImage(texture, std::min(pixels, 384.f) / texture.Size().x);
    context.stream.Use({.texture = region.texture, .depth = DepthMode::Test}, Shading::Textured);

    const bool flat = facing == ParticleFacing::Flat;
    const Vector3 planeRight = flat ? Object()->Rotation() * kRight : context.right;
    const Vector3 planeUp = flat ? Object()->Forward() : context.up;
    for (const Particle& particle : mParticles) {
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * Lerp(1, endSize, life) * scale / 2;
        float turn = glm::radians(particle.rotation + particle.spin * particle.age), stretch = 0;
        if (facing == ParticleFacing::Stretched) {
            const Vector3 velocity = toWorld * Vector4(particle.velocity, 0);
            const Vector2 seen(glm::dot(velocity, planeRight), glm::dot(velocity, planeUp));
            // The motion as seen in the quad's plane replaces rotation and spin. At 10 units a
            // second, 0.6 is added to the half length.
            turn = std::atan2(seen.y, seen.x);
            stretch = glm::length(seen) * kStretchSeconds;
        }
        const Vector3 right = (planeRight * std::cos(turn) + planeUp * std::sin(turn)) * (half + stretch);
        const Vector3 up = (planeUp * std::cos(turn) - planeRight * std::sin(turn)) * half;

        Color tint = paint.color * particle.color * Lerp(kWhite, endColor, life);
        // With a fade of 0.1 and 0.5, a particle is at half strength at 0.05 and again at 0.75 of
        // its life. A zero turns that fade off and avoids dividing by it.
        tint.a *= (fade.x > 0 ? Clamp01(life / fade.x) : 1) * (fade.y > 0 ? Clamp01((1 - life) / fade.y) : 1);
        const auto shade = Premultiply(tint, paint.additive);
        const Vector3 centre = toWorld * Vector4(particle.position, 1);
        const auto corner = [&](float x, float y) {
            return Vertex{context.Project(centre + right * x + up * y), region.Uv(Vector2(x, y) * 0.5f + 0.5f), shade};
        };
        context.stream.AddFan(std::array{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
    }
}
