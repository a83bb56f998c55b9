// The particle simulation of one system, apart from any node: emission at the configured
// rate for the configured duration, and each particle's motion, colour, size and spin over
// its life. Positions are kept as an origin (where the particle was emitted) plus an offset.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/anim/ParticleConfig.h"
#include "engine/core/Geometry.h"

namespace engine {

struct Particle {
    Vec2 origin;
    Vec2 offset;
    ParticleColor color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;  // clockwise degrees
    float timeToLive = 0;
    // Gravity emitter.
    Vec2 velocity;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    // Radial emitter.
    Vec2 sourceOffset;
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

class ParticleEmitter {
public:
    explicit ParticleEmitter(const ParticleConfig& config) : config_(config) {}

    // Ages and moves the living particles by `dt`, drops the dead, then emits what the rate
    // gives for the part of the step inside the duration, at `origin`.
    void update(float dt, Vec2 origin);
    // No more emission; the living particles play out.
    void stop() { active_ = false; }
    // Every particle gone, emission from the start again.
    void reset();

    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] size_t getParticleCount() const { return particles_.size(); }
    [[nodiscard]] const std::vector<Particle>& getParticles() const { return particles_; }
    [[nodiscard]] const ParticleConfig& getConfig() const { return config_; }
    ParticleConfig& editConfig() { return config_; }

private:
    void emit(float dt, Vec2 origin);
    [[nodiscard]] Particle spawn(Vec2 origin) const;
    void startMotion(Particle& p) const;
    void move(Particle& p, float dt) const;

    ParticleConfig config_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    double owed_ = 0;  // particles due but not yet emitted (a fraction, mostly)
    bool active_ = true;
};

}  // namespace engine
