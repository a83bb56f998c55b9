// A particle system node: emits from its own origin (the property list's source position is
// not used: the node's position says where), draws every particle as a textured quad in one
// batch, and can remove itself once it has finished.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/ParticleConfig.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture2D.h"

namespace engine {

class ParticleSystemQuad : public Node {
public:
    // Null, with a log line naming the file, the place and the fault, when the property list
    // is missing or broken. A texture that cannot be loaded is logged; the system still runs
    // (and ends) but draws nothing.
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithConfig(const ParticleConfig& config,
                                                Texture2D* texture = nullptr);

    ParticleSystemQuad();
    ~ParticleSystemQuad() override;
    bool init(const ParticleConfig& config, Texture2D* texture);

    // Emission ends; living particles play out.
    void stopSystem() { emitter_.stop(); }
    // Every particle gone and emission from the start.
    void resetSystem() { emitter_.reset(); }
    [[nodiscard]] bool isActive() const { return emitter_.isActive(); }
    [[nodiscard]] int getParticleCount() const {
        return static_cast<int>(emitter_.getParticleCount());
    }
    // Removed from the parent, with clean-up, once emission has ended and the last particle
    // has died.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    [[nodiscard]] bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void setPositionType(ParticlePositionType type) { emitter_.editConfig().positionType = type; }
    [[nodiscard]] ParticlePositionType getPositionType() const {
        return emitter_.getConfig().positionType;
    }
    void setDuration(float seconds) { emitter_.editConfig().duration = seconds; }
    [[nodiscard]] float getDuration() const { return emitter_.getConfig().duration; }
    void setBlendFunc(BlendFunc blend) { emitter_.editConfig().blend = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return emitter_.getConfig().blend; }
    void setTexture(Texture2D* texture) { texture_ = texture; }
    [[nodiscard]] Texture2D* getTexture() const { return texture_.get(); }
    [[nodiscard]] const ParticleConfig& getConfig() const { return emitter_.getConfig(); }
    [[nodiscard]] const ParticleEmitter& getEmitter() const { return emitter_; }

    void update(float dt) override;
    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "ParticleSystemQuad"; }
    [[nodiscard]] std::string automationState() const override;

private:
    void addQuad(const Particle& p, Vec2 center, const DrawState& state);

    ParticleEmitter emitter_{ParticleConfig{}};
    RefPtr<Texture2D> texture_;
    bool autoRemove_ = false;
    std::vector<Vertex> vertices_;  // kept between frames for their capacity
    std::vector<int> indices_;
};

}  // namespace engine
