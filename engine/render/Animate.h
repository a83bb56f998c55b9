// The action that plays a frame animation on a sprite: frame k is shown from k x delay after the
// start; the animation's loops are played back to back, and the last frame stays at the end
// (or the sprite's earlier frame comes back, when the animation asks for that).
#pragma once

#include "engine/core/ActionInterval.h"
#include "engine/render/Animation.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null for a null or empty animation.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] Animate* clone() const override;
    // The frames in the opposite order.
    [[nodiscard]] Animate* reverse() const override;

    [[nodiscard]] Animation* getAnimation() const { return animation_.get(); }
    // The frame shown last (-1 before the first).
    [[nodiscard]] int getCurrentFrameIndex() const { return shown_; }

private:
    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> originalFrame_;
    int shown_ = -1;
};

}  // namespace engine
