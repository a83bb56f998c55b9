// The boxes: their movements by index in "FindCatAni" and their touch rectangle.
#include "minigames/Box.h"

#include "engine/core/Actions.h"

namespace {
// Maps the cat or empty state to a movement index and plays it. The two opening calls share
// playLater, which starts the movement at once or after a delay. The state must therefore be set
// before a play call, as the index is chosen then and not when the delay ends.
constexpr int kInitCat = 0, kInitEmpty = 1, kOpenCat = 4, kOpenEmpty = 5, kOpenWrong = 6;
constexpr int kOpenTag = 77;
}  // namespace

Box* Box::create(const std::string& armature, BOXSTATE state) {
    return engine::createAutoreleased<Box>(armature, state);
}

bool Box::init(const std::string& armature, BOXSTATE state) {
    if (!Armature::init(armature)) return false;
    setState(state);
    return true;
}

engine::Rect Box::collisionRect() const {
    const engine::Size size = getContentSize();
    // The position is the centre, so a 40 by 20 box at (100, 50) gives a rectangle from (80, 40).
    const engine::Vec2 at = getPosition();
    return {at.x - size.width / 2, at.y - size.height / 2, size.width, size.height};
}

void Box::playInitAnimation() {
    getAnimation()->playWithIndex(state_ == BOXSTATE_CAT ? kInitCat : kInitEmpty, 0);
}

void Box::playOpenAnimation(float delay) {
    playLater(state_ == BOXSTATE_CAT ? kOpenCat : kOpenEmpty, delay);
}

void Box::playOpenWrongAnimation(float delay) {
    playLater(kOpenWrong, delay);
}

void Box::playLater(int movement, float delay) {
    // Stops the current movement even when a delay follows, so nothing plays on during the wait.
    getAnimation()->stop();
    if (delay <= 0) {
        getAnimation()->playWithIndex(movement, 0);
        return;
    }
    auto* later = engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create([this, movement] { getAnimation()->playWithIndex(movement, 0); }));
    later->setTag(kOpenTag);
    runAction(later);
}
