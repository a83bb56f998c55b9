// Playing frame animations.
#include "engine/render/Animate.h"

#include <algorithm>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    // Refusing an empty animation here is what lets update() divide by the frame count.
    if (!animation || animation->getFrames().empty()) return false;
    animation_ = animation;
    // Zero loops count as one, as in update(); the two must agree or the frames would drift from
    // the delay. Four frames of 0.1 s played twice last 0.8 s.
    return initWithDuration(animation->getDuration() *
                            static_cast<float>(std::max(1u, animation->getLoops())));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // On a target that is not a sprite the action still runs for its full time, but update() and
    // stop() change no frame.
    sprite_ = dynamic_cast<Sprite*>(target);
    // An index that matches no frame makes the first update set one, even when the action is
    // started again.
    shown_ = -1;
    originalFrame_ = nullptr;
    // Stays null unless restoring is asked for, and stop() uses that as its signal.
    if (sprite_ && animation_->getRestoreOriginalFrame())
        originalFrame_ = sprite_->getSpriteFrame();
}

void Animate::update(float t) {
    if (!sprite_) return;
    const auto& frames = animation_->getFrames();
    const int count = static_cast<int>(frames.size());
    const int total = count * static_cast<int>(std::max(1u, animation_->getLoops()));
    // Frame times are whole multiples of the delay; the tiny slack keeps a frame that starts at
    // exactly this step's time from showing one step late.
    const int step =
        std::clamp(static_cast<int>(std::clamp(t, 0.f, 1.f) * total + 1e-4f), 0, total - 1);
    // All loops form one row of steps that is folded back onto the frames. With 4 frames and 2
    // loops there are 8 steps: t = 0.5 gives step 4 and so frame 0 again, and t = 1 gives 8,
    // clamped to 7, which is frame 3.
    const int index = step % count;
    if (index == shown_) return;
    shown_ = index;
    sprite_->setSpriteFrame(frames[static_cast<size_t>(index)].get());
}

void Animate::stop() {
    // Must come before the pointers are cleared. Once they are, a second stop() has nothing left
    // to restore.
    if (sprite_ && originalFrame_) sprite_->setSpriteFrame(originalFrame_.get());
    sprite_ = nullptr;
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

Animate* Animate::clone() const {
    // The copy gets its own Animation, so adding frames or changing the delay on one leaves the
    // other alone.
    return create(animation_->clone());
}

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    for (auto it = animation_->getFrames().rbegin(); it != animation_->getFrames().rend(); ++it) {
        frames.push_back(it->get());
    }
    Animation* reversed = Animation::createWithSpriteFrames(frames, animation_->getDelayPerUnit(),
                                                            animation_->getLoops());
    // The factory has no parameter for this flag, so it is carried over separately.
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

}  // namespace engine
