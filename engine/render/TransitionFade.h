// A fade between two scenes: the outgoing scene fades into a plain colour over the first half,
// the incoming one fades out of it over the second, then the director shows the incoming scene.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class LayerColor;

class TransitionFade : public Scene {
public:
    // Fades from the running scene to `scene` through `color`; null without a scene.
    static TransitionFade* create(float duration, Scene* scene, Color3B color = Color3B::BLACK);
    bool initWithDuration(float duration, Scene* scene, Color3B color);

    [[nodiscard]] Scene* transitionInScene() const override { return in_.get(); }
    [[nodiscard]] Scene* transitionOutScene() const { return out_.get(); }
    [[nodiscard]] float getDuration() const { return duration_; }
    [[nodiscard]] bool isShowingIncoming() const { return showingIncoming_; }
    [[nodiscard]] const char* typeName() const override { return "TransitionFade"; }

    void onEnter() override;
    void onExit() override;
    void visit(RenderContext& ctx, const AffineTransform& parentToWorld, uint8_t inheritedOpacity,
               Color3B inheritedColor) override;

private:
    void switchToIncoming();
    void finish();

    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    LayerColor* shade_ = nullptr;  // a child
    float duration_ = 0;
    bool showingIncoming_ = false;
    bool finished_ = false;
};

}  // namespace engine
