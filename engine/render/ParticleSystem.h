// Simple particles: emitted from a small sphere along the object's up axis, drawn as camera-facing quads.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/NotCopied.h"
#include "engine/render/Material.h"
#include "engine/render/RenderList.h"

namespace engine {

struct ParticleSettings {
    static const FieldTable<ParticleSettings>& Fields();

    float duration = 1.0f;  // seconds of emission in one play when not looping
    bool looping = false;
    bool playOnAwake = false;
    float lifetime = 1.0f;
    float lifetimeSpread = 0.25f;  // each particle lives lifetime x (1 +- spread)
    float startSpeed = 3.0f;
    float speedSpread = 0.3f;
    float startSize = 0.3f;
    float endSize = 0.05f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec3 gravity{0.0f, -4.0f, 0.0f};  // world units per second squared
    float emissionRate = 20.0f;              // particles per second while emitting
    int burst = 0;                           // particles emitted at once when played
    float shapeRadius = 0.1f;
    float spreadAngle = 35.0f;  // degrees around the object's up axis
    int maxParticles = 256;
    bool worldSpace = true;  // particles stay where they were emitted when the object moves
};

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
};

// A copy takes the settings and the material; it starts with no particles and, like any new system, plays
// on awake if its settings say so.
class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    static const FieldTable<ParticleSystem>& Fields();

    ParticleSettings settings;

    void SetMaterial(Material* material) { material_.Reset(material); }
    Material* material() const { return material_.Get(); }

    // Starts emitting (a running system keeps running); a burst is emitted at once.
    void Play();
    // Ends emission; the particles in flight fade out unless cleared.
    void Stop(bool clear = false);
    void Emit(int count);
    void Clear() { run_->particles.clear(); }
    // From Play until Stop, or until a one-shot's emission is over and its last particle has died.
    bool IsPlaying() const { return run_->playing; }
    bool IsEmitting() const { return run_->emitting; }
    size_t particleCount() const { return run_->particles.size(); }
    const std::vector<Particle>& particles() const { return run_->particles; }
    // Size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    glm::vec4 ColorOf(const Particle& p) const;
    // Position in the world, whether particles live in world or object space.
    glm::vec3 WorldPosition(const Particle& p) const;

    // Moves the particles by `seconds`, emitting and ageing them; called each frame with game time.
    void Simulate(float seconds);

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    ListMembership& membership() { return membership_; }

private:
    float Random01();
    void SpawnOne();

    struct Emission {
        std::vector<Particle> particles;
        bool playing = false;
        bool emitting = false;
        float playTime = 0.0f;
        float emitCarry = 0.0f;
        uint32_t rng = 0x9e3779b9u;
    };
    Handle<Material> material_;
    NotCopied<Emission> run_;
    ListMembership membership_;
};

}  // namespace engine
