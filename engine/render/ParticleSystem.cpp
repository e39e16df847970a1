// Particle emission and motion on game time; the random stream is the system's own, so effects never
// change the game's random numbers.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// Runs a particle effect from its settings. Update passes game time to Simulate, which turns the
// emission rate into whole particles through Emit and SpawnOne, then ages, moves and removes them.
// Everything that changes during a run sits in run_, apart from the settings. Particles are stored
// in world or object space according to worldSpace, and SpawnOne, Simulate and WorldPosition each
// branch on that same flag.
const FieldTable<ParticleSettings>& ParticleSettings::Fields() {
    using S = ParticleSettings;
    static const FieldTable<S> table = FieldTable<S>("ParticleSettings")
        .Add("duration", &S::duration, FieldRange::AtLeast(0))
        .Add("looping", &S::looping)
        .Add("playOnAwake", &S::playOnAwake)
        .Add("lifetime", &S::lifetime, FieldRange::AtLeast(0))
        // spreads are fractions either side of the value: past 1 a lifetime or speed would turn negative
        .Add("lifetimeSpread", &S::lifetimeSpread, FieldRange::Between(0, 1))
        .Add("startSpeed", &S::startSpeed)
        .Add("speedSpread", &S::speedSpread, FieldRange::Between(0, 1))
        .Add("startSize", &S::startSize, FieldRange::AtLeast(0))
        .Add("endSize", &S::endSize, FieldRange::AtLeast(0))
        .Colour("startColor", &S::startColor)
        .Colour("endColor", &S::endColor)
        .Add("gravity", &S::gravity)
        .Add("emissionRate", &S::emissionRate, FieldRange::AtLeast(0))
        .Add("burst", &S::burst, FieldRange::AtLeast(0))
        .Add("shapeRadius", &S::shapeRadius, FieldRange::AtLeast(0))
        .Add("spreadAngle", &S::spreadAngle, FieldRange::Between(0, 180))
        .Add("maxParticles", &S::maxParticles, FieldRange::AtLeast(0))
        .Add("worldSpace", &S::worldSpace);
    return table;
}

const FieldTable<ParticleSystem>& ParticleSystem::Fields() {
    static const FieldTable<ParticleSystem> table = FieldTable<ParticleSystem>("ParticleSystem")
        .Include(&ParticleSystem::settings, ParticleSettings::Fields())
        .Property("material", &ParticleSystem::material, &ParticleSystem::SetMaterial);
    return table;
}

void ParticleSystem::Awake() {
    // The low bit is forced on because the shifts and xors in Random01 would stay at zero forever
    // from a zero state. Seeding comes before Play, whose burst already draws random numbers.
    run_->rng = static_cast<uint32_t>(gameObject().id() * 2654435761u) | 1u;
    if (settings.playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(engine().time().deltaTime); }

void ParticleSystem::OnEnable() {
    if (RenderWorld* world = RenderWorld::Find(engine())) world->particleSystems().Add(*this);
}

void ParticleSystem::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find(engine())) world->particleSystems().Remove(*this);
}

float ParticleSystem::Random01() {
    run_->rng ^= run_->rng << 13;
    run_->rng ^= run_->rng >> 17;
    run_->rng ^= run_->rng << 5;
    // The low 24 bits are divided by their own maximum, so both 0 and 1 can come out.
    return static_cast<float>(run_->rng & 0xffffffu) / static_cast<float>(0xffffff);
}

void ParticleSystem::Play() {
    // A system that has stopped emitting but still has particles in flight passes this test and
    // starts again, with a new burst added to them.
    if (run_->playing && run_->emitting) return;
    run_->playing = run_->emitting = true;
    run_->playTime = 0.0f;
    run_->emitCarry = 0.0f;
    Emit(settings.burst);
}

void ParticleSystem::Stop(bool clear) {
    // Simulate does not check playing, so particles left here still move and age until they die.
    run_->playing = run_->emitting = false;
    if (clear) run_->particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles over maxParticles are dropped, not kept for later; a zero or negative count emits
    // nothing.
    for (int i = 0; i < count && static_cast<int>(run_->particles.size()) < settings.maxParticles; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
    // a direction within the spread cone around up, and a start point in the emitting sphere
    float cone = glm::radians(settings.spreadAngle) * Random01();
    float around = glm::two_pi<float>() * Random01();
    glm::vec3 dir(std::sin(cone) * std::cos(around), std::cos(cone), std::sin(cone) * std::sin(around));
    glm::vec3 offset = (glm::vec3(Random01(), Random01(), Random01()) * 2.0f - 1.0f) * settings.shapeRadius;
    Particle p;
    // The random factor runs from 1 - spread to 1 + spread: speed 3 with spread 0.3 gives 2.1 to
    // 3.9.
    p.velocity = dir * settings.startSpeed * (1.0f + settings.speedSpread * (Random01() * 2.0f - 1.0f));
    p.position = offset;
    // The floor keeps a zero lifetime from causing a division by zero in SizeOf and ColorOf.
    p.lifetime = std::max(0.01f, settings.lifetime * (1.0f + settings.lifetimeSpread * (Random01() * 2.0f - 1.0f)));
    // World-space particles take the object's transform once, here; the others get it in
    // WorldPosition at each read, and so follow the object.
    if (settings.worldSpace) {
        const Transform& t = transform();
        p.velocity = t.TransformDirection(p.velocity);
        p.position = t.TransformPoint(offset);
    }
    run_->particles.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    if (run_->emitting) {
        run_->playTime += seconds;
        float window = seconds;
        if (!settings.looping && run_->playTime > settings.duration) {
            // Only the part of the step before the end of the duration emits: with duration 1, a
            // 0.05 step reaching 1.03 leaves a window of 0.02.
            window = std::max(0.0f, seconds - (run_->playTime - settings.duration));
            run_->emitting = false;
        }
        // The fraction is carried over, or low rates would emit nothing: 20 per second at 60
        // frames adds a third of a particle per frame, so one appears about every third frame.
        run_->emitCarry += settings.emissionRate * window;
        int n = static_cast<int>(run_->emitCarry);
        run_->emitCarry -= static_cast<float>(n);
        Emit(n);
    }
    glm::vec3 gravity = settings.gravity;
    // Gravity is given along world axes, so for object-space particles it is turned into the
    // object's axes.
    if (!settings.worldSpace) gravity = glm::inverse(transform().rotation()) * gravity;
    // Particles emitted in this step are already in the list and age and move by the full step
    // too.
    for (Particle& p : run_->particles) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(run_->particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Checked after the removal, so a one-shot ends in the same step as its last particle.
    if (run_->playing && !run_->emitting && run_->particles.empty()) run_->playing = false;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    // The age fraction drives a linear blend: halfway through life, sizes 0.3 and 0.05 give 0.175.
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return settings.startSize + (settings.endSize - settings.startSize) * t;
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return settings.startColor + (settings.endColor - settings.startColor) * t;
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return settings.worldSpace ? p.position : transform().TransformPoint(p.position);
}

}  // namespace engine
