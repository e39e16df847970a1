// Particle emission and motion on game time; the random stream is the system's own, so effects never
// change the game's random numbers.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void ParticleSystem::Awake() {
    // Seeding from the object's id repeats the same stream for the same id. The lowest bit is
    // forced on because a zero state would stay zero through every shift. This comes before
    // Play(), whose burst already draws random numbers.
    rng_ = static_cast<uint32_t>(gameObject().id() * 2654435761u) | 1u;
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
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The low 24 bits fit a float exactly, and dividing by their maximum makes both 0 and 1
    // possible results.
    return static_cast<float>(rng_ & 0xffffffu) / static_cast<float>(0xffffff);
}

void ParticleSystem::Play() {
    // A one-shot that has finished emitting but still has live particles passes this test, so it
    // starts over with a new burst.
    if (playing_ && emitting_) return;
    playing_ = emitting_ = true;
    playTime_ = 0.0f;
    emitCarry_ = 0.0f;
    Emit(settings.burst);
}

void ParticleSystem::Stop(bool clear) {
    // IsPlaying() turns false at once, yet Simulate() goes on moving and ageing the remaining
    // particles because it does not check playing_.
    playing_ = emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Whatever exceeds maxParticles is dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
    // a direction within the spread cone around up, and a start point in the emitting sphere
    float cone = glm::radians(settings.spreadAngle) * Random01();
    float around = glm::two_pi<float>() * Random01();
    glm::vec3 dir(std::sin(cone) * std::cos(around), std::cos(cone), std::sin(cone) * std::sin(around));
    glm::vec3 offset = (glm::vec3(Random01(), Random01(), Random01()) * 2.0f - 1.0f) * settings.shapeRadius;
    Particle p;
    p.velocity = dir * settings.startSpeed * (1.0f + settings.speedSpread * (Random01() * 2.0f - 1.0f));
    p.position = offset;
    // With lifetime 1 and spread 0.25 this gives 0.75 to 1.25 seconds. The floor keeps the
    // division by lifetime in SizeOf() and ColorOf() valid for any spread.
    p.lifetime = std::max(0.01f, settings.lifetime * (1.0f + settings.lifetimeSpread * (Random01() * 2.0f - 1.0f)));
    if (settings.worldSpace) {
        const Transform& t = transform();
        p.velocity = t.TransformDirection(p.velocity);
        p.position = t.TransformPoint(offset);
    }
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    if (emitting_) {
        playTime_ += seconds;
        float window = seconds;
        if (!settings.looping && playTime_ > settings.duration) {
            // Only the part of the step inside the duration emits. With duration 1 and a 0.05 step
            // that reaches 1.02, the window is 0.03.
            window = std::max(0.0f, seconds - (playTime_ - settings.duration));
            emitting_ = false;
        }
        // The fraction is carried over so that low rates still emit: 20 per second at 0.02 second
        // steps adds 0.4 each time, so the third step reaches 1.2, emits one and keeps 0.2.
        emitCarry_ += settings.emissionRate * window;
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
    }
    glm::vec3 gravity = settings.gravity;
    // Gravity is given in world axes, so for object-space particles the object's rotation is
    // undone first.
    if (!settings.worldSpace) gravity = glm::inverse(transform().rotation()) * gravity;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Emission must be over as well, so a looping system with no live particles still counts as
    // playing.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    // Age as a fraction of lifetime: halfway, a size going from 0.3 to 0.05 is 0.175.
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
