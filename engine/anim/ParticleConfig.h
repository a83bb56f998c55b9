// A particle system as the particle designer's property list describes it. docs/formats.md
// ("Particles") lists the keys read; angles are degrees counter-clockwise from +x (y up),
// except the particles' own spin (rotationStart/End), which is clockwise like node rotation.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/PropertyList.h"

namespace engine {

struct ParticleColor {
    float r = 0, g = 0, b = 0, a = 0;
};

enum class ParticlePositionType {
    FREE,      // particles stay where they were emitted in the world when the emitter moves
    RELATIVE,  // particles move with the emitter
    GROUPED,   // the same as RELATIVE here
};

struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1;  // seconds of emission; -1 for ever
    enum class Emitter { GRAVITY, RADIAL } emitter = Emitter::GRAVITY;
    float angle = 0, angleVariance = 0;
    float lifespan = 0, lifespanVariance = 0;
    ParticleColor startColor, startColorVariance, finishColor, finishColorVariance;
    float startSize = 0, startSizeVariance = 0;
    float finishSize = -1, finishSizeVariance = 0;  // -1: keep the start size
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    Vec2 sourcePositionVariance;
    // Gravity emitter.
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    // Radial emitter: from maxRadius at birth to minRadius at death, turning around the source.
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    BlendFunc blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    ParticlePositionType positionType = ParticlePositionType::FREE;
    std::string textureFileName;  // relative to the property list's folder
    bool hasEmbeddedImage = false;

    // maxParticles / lifespan: a full system in steady state.
    [[nodiscard]] float emissionRate() const {
        return lifespan > 0 ? static_cast<float>(maxParticles) / lifespan : 0;
    }
};

// The configuration in a property list's root; empty, with "<fileName>: <place>: <fault>" in
// `fault`, when it is not a particle system.
[[nodiscard]] std::optional<ParticleConfig> readParticleConfig(const PlistValue& root,
                                                               const std::string& fileName,
                                                               std::string& fault);
// The same for a file found through the search paths.
[[nodiscard]] std::optional<ParticleConfig> loadParticleConfig(const std::string& path,
                                                               std::string& fault);

}  // namespace engine
