// Emission and motion. Each particle's start and end values are drawn once at birth (value +
// variance x a number in [-1, 1)); the change per second follows from its life.
#include "engine/anim/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/ParticleRandom.h"

namespace engine {
namespace {

// Runs one system's particles through birth, motion and death. An update first ages and moves the
// living ones, then emit turns the elapsed time into a whole number of births while the system is
// active. At birth, spawn and startMotion draw the varied values and store them as rates per
// second, which move integrates on later steps. So an edit to the varied ranges reaches new
// particles only, while gravity and the emitter kind are read from the configuration on every
// move.
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
constexpr double kMaxRate = 1e6;  // particles per second

float vary(float value, float variance) {
    return value + variance * ParticleRandom::minusOneToOne();
}

ParticleColor varyColor(const ParticleColor& c, const ParticleColor& v) {
    auto channel = [](float value, float variance) {
        return std::clamp(vary(value, variance), 0.0f, 1.0f);
    };
    return {channel(c.r, v.r), channel(c.g, v.g), channel(c.b, v.b), channel(c.a, v.a)};
}

// Divides by `life`, which must not be zero; spawn keeps it at 1e-4 or more.
ParticleColor perSecond(const ParticleColor& from, const ParticleColor& to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life,
            (to.a - from.a) / life};
}

}  // namespace

void ParticleEmitter::reset() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = 0;
    active_ = true;
}

void ParticleEmitter::update(float dt, Vec2 origin) {
    // The index stays put after a removal, so the particle swapped in from the end is aged in this
    // same step instead of skipping it.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            move(p, dt);
            ++i;
            continue;
        }
        // Order among particles does not show (they are all alike), so the dead one is
        // replaced by the last rather than shifting the rest.
        p = particles_.back();
        particles_.pop_back();
    }
    // Emission comes after the ageing loop, so newborn particles keep their full life and start
    // position until the next update.
    if (active_) emit(dt, origin);
}

void ParticleEmitter::emit(float dt, Vec2 origin) {
    const double duration = config_.duration;
    double span = dt;
    // Only the part of the step inside the duration earns particles: with a duration of 1, 0.95
    // elapsed and a step of 0.1, the span is 0.05. A negative duration leaves the step whole.
    if (duration >= 0) span = std::clamp(duration - elapsed_, 0.0, static_cast<double>(dt));
    elapsed_ += dt;
    // Never owe more than a full pool: a near-zero lifespan must not pile up a debt.
    const double rate = std::min(static_cast<double>(config_.emissionRate()), kMaxRate);
    // The fraction carries over between steps. With 30 particles and a lifespan of 2 the rate is
    // 15 per second: a step of 0.1 owes 1.5, emits one and keeps 0.5, and the next step owes 2.0
    // and emits two.
    owed_ = std::min(owed_ + span * rate, static_cast<double>(config_.maxParticles));
    // The small allowance keeps a rate that adds up to a whole number exact after rounding.
    const double due = std::floor(owed_ + 1e-6);
    // The allowance can round `due` slightly above what is owed, hence the floor at zero.
    owed_ = std::max(0.0, owed_ - due);
    // Births that find no room are dropped, as they have already left owed_: with 5 due and room
    // for 2, three are lost. The subtraction is unsigned and needs maxParticles to be no lower
    // than the living count.
    const size_t room = static_cast<size_t>(config_.maxParticles) - particles_.size();
    const size_t count = std::min(static_cast<size_t>(due), room);
    for (size_t i = 0; i < count; ++i) particles_.push_back(spawn(origin));
    if (duration >= 0 && elapsed_ >= duration) active_ = false;
}

Particle ParticleEmitter::spawn(Vec2 origin) const {
    const ParticleConfig& c = config_;
    Particle p;
    p.origin = origin;
    // The variance may draw a life of zero or less; the floor keeps the divisions by `life` below
    // finite.
    p.timeToLive = std::max(vary(c.lifespan, c.lifespanVariance), 1e-4f);
    const float life = p.timeToLive;
    p.sourceOffset = {vary(0, c.sourcePositionVariance.x), vary(0, c.sourcePositionVariance.y)};
    p.offset = p.sourceOffset;
    p.color = varyColor(c.startColor, c.startColorVariance);
    p.deltaColor = perSecond(p.color, varyColor(c.finishColor, c.finishColorVariance), life);
    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVariance));
    // Exactly -1 means the size drawn at birth, variance included, so deltaSize becomes 0.
    const float endSize =
        c.finishSize == -1 ? p.size : std::max(0.0f, vary(c.finishSize, c.finishSizeVariance));
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = vary(c.rotationStart, c.rotationStartVariance);
    p.deltaRotation = (vary(c.rotationEnd, c.rotationEndVariance) - p.rotation) / life;
    // Must follow the life and source offset above, which the radial branch reads.
    startMotion(p);
    return p;
}

void ParticleEmitter::startMotion(Particle& p) const {
    const ParticleConfig& c = config_;
    const float angle = vary(c.angle, c.angleVariance);
    if (c.emitter == ParticleConfig::Emitter::GRAVITY) {
        const float speed = vary(c.speed, c.speedVariance);
        p.velocity = Vec2(std::cos(angle * kRadians), std::sin(angle * kRadians)) * speed;
        p.radialAcceleration = vary(c.radialAcceleration, c.radialAccelerationVariance);
        p.tangentialAcceleration = vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);
        return;
    }
    p.angle = angle;
    p.radius = vary(c.maxRadius, c.maxRadiusVariance);
    // Going from radius 100 to 0 over a life of 2 seconds gives -50 per second.
    p.deltaRadius = (vary(c.minRadius, c.minRadiusVariance) - p.radius) / p.timeToLive;
    p.degreesPerSecond = vary(c.rotatePerSecond, c.rotatePerSecondVariance);
    p.offset =
        p.sourceOffset + Vec2(std::cos(angle * kRadians), std::sin(angle * kRadians)) * p.radius;
}

void ParticleEmitter::move(Particle& p, float dt) const {
    if (config_.emitter == ParticleConfig::Emitter::GRAVITY) {
        const float distance = p.offset.length();
        // A particle exactly on its origin has no outward direction, so radial and tangential
        // pulls are zero there instead of dividing by zero.
        const Vec2 outward = distance > 0 ? p.offset * (1 / distance) : Vec2();
        const Vec2 sideways{-outward.y, outward.x};  // counter-clockwise around the origin
        const Vec2 acceleration =
            outward * p.radialAcceleration + sideways * p.tangentialAcceleration + config_.gravity;
        // Velocity changes before position, so this step's acceleration already shows in this
        // step's movement.
        p.velocity += acceleration * dt;
        p.offset += p.velocity * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.offset = p.sourceOffset +
                   Vec2(std::cos(p.angle * kRadians), std::sin(p.angle * kRadians)) * p.radius;
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
               p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

}  // namespace engine
