// Fishing in play: the waves of creatures, the cast and the reel, the catch test every frame,
// and what a catch counts for when it reaches the boat.
#include <algorithm>
#include <cmath>

#include "engine/core/Actions.h"
#include "engine/core/Touch.h"
#include "engine/render/Animate.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "minigames/MiniFishingScene.h"

namespace {
constexpr int kFishZ = 11, kEffectTag = 50, kHomeTag = 1002;
constexpr float kCastOut = 800, kCastHome = 100, kCastTime = 3.0f;
constexpr float kReelPer700 = 5.0f;  // seconds to reel in 700 points of line
constexpr float kPi = 3.14159265f;
}  // namespace

// ---------------------------------------------------------------- waves

void MiniFishingScene::createWaveFish() {
    // waves_ counts the calls already made, so the 4th, 7th and 10th calls bring a group.
    // random(2, 2) draws from two values starting at 2, which makes it 2 or 3 creatures.
    int count = 1;
    if (waves_ >= 1 && waves_ % 3 == 0) count = MiniGTools::random(2, 2);
    for (int i = 0; i < count; ++i) {
        const FISH_ID id = fishIdForDraw(MiniGTools::random(0, 100));
        const _FishData& data = fishLevelData(id);
        // Made only to measure the picture, because the height must be drawn before spawnFish()
        // creates the creature that swims.
        Fish* probe = Fish::create(data.frame, id);
        if (!probe) continue;
        const float y = drawHeight(probe->getContentSize().height);
        const auto direction = MiniGTools::random(0, 2) == 1 ? FISH_RIGHT : FISH_LEFT;
        // The first of a group starts at once, the others 0.10 to 0.39 s later, so they do not
        // enter side by side.
        const float delay = i == 0 ? 0 : MiniGTools::random(0, 30) / 100.0f + 0.1f;
        spawnFish(id, direction, y, delay);
    }
    ++waves_;
}

float MiniFishingScene::drawHeight(float height) {
    // Keeps the whole body between 100 and 390: a height of 90 gives range 200, so y runs from 145
    // to 344 and the top edge reaches at most 389.
    const int range = std::max(1, static_cast<int>(290 - height));
    float y = MiniGTools::random(0, range) + height / 2 + 100;
    // A free height is always there: the creatures are far shorter than the band.
    while (std::fabs(y - lastHeight_) < lastHalf_)
        y = MiniGTools::random(0, range) + height / 2 + 100;
    lastHeight_ = y;
    lastHalf_ = height / 2;
    return y;
}

// Puts a creature just outside one edge and sends it past the other. From then on update() finds
// it through the pause list, to test it against the hook and to remove it after its swim.
Fish* MiniFishingScene::spawnFish(FISH_ID id, FISH_DIRECTION direction, float y, float delay) {
    const _FishData& data = fishLevelData(id);
    Fish* fish = Fish::create(data.frame, id);
    if (!fish) return nullptr;
    root_->addChild(fish, kFishZ);
    const engine::Size size = fish->getContentSize();
    if (data.kind != FISH_KIND_POINTS) {
        const char* name = data.kind == FISH_KIND_PENALTY ? "ANI_JIANYI" : "ANI_ZENGYI";
        if (engine::Animation* animation = engine::AnimationCache::instance().getAnimation(name)) {
            engine::Sprite* glow = engine::Sprite::create();
            const bool penalty = data.kind == FISH_KIND_PENALTY;
            glow->setPosition((penalty ? 0.7f : 0.5f) * size.width,
                              (penalty ? 0.44f : 0.5f) * size.height);
            glow->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
            // The tag lets catchFish() take the glow off again.
            fish->addChild(glow, 1, kEffectTag);
        }
    }
    const float win = mini::winSize().width;
    fish->setDirection(direction);
    fish->setFlippedX(direction == FISH_RIGHT);
    fish->setPosition(direction == FISH_RIGHT ? -size.width / 2 : win + size.width / 2, y);
    // The extra width carries it fully out of sight: with a 960 window and a creature 80 wide, one
    // going right runs 1040 from -40 to 1000, one going left the same way back.
    const float run = (win + size.width) * (direction == FISH_RIGHT ? 1 : -1);
    fish->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::MoveBy::create(data.swimTime, {run, 0}),
                                             engine::CallFunc::create([fish] {
                                                 // The action only marks and hides the creature;
                                                 // update() does the removing, outside the creature's
                                                 // own running action.
                                                 fish->setIsFinishMove(true);
                                                 fish->setVisible(false);
                                             })));
    // getFishes() reads this list, so a creature left out of it could be neither caught nor
    // cleared away.
    addToPauseList(fish);
    return fish;
}

// ---------------------------------------------------------------- the cast

bool MiniFishingScene::onTouchStart(engine::Touch*) {
    if (phase_ != kPhaseReady) return false;
    // The line is frozen at its present angle while the hook moves along it. The cast runs on the
    // hook, so pausing the line does not hold it up.
    swing(false);
    phase_ = kPhaseCast;
    const float mid = line_->getContentSize().height / 2;
    // Three seconds out and three back if nothing interrupts. update() replaces this action when
    // the hook leaves the window or touches a creature, and then its closing callback does not
    // run.
    auto* cast = engine::Sequence::create(engine::MoveTo::create(kCastTime, {kCastOut, mid}),
                                          engine::MoveTo::create(kCastTime, {kCastHome, mid}),
                                          engine::CallFunc::create([this] { backToSwinging(); }));
    cast->setTag(kCastTag);
    hook_->runAction(cast);
    return true;
}

// The middle of the hook, worked out from the line's angle, which turns clockwise. At 90 degrees
// the cosine is 0 and the sine 1, so it hangs straight below dot1_. Half the hook's height is
// added because the hook is fastened by its top edge to the end of the line.
engine::Vec2 MiniFishingScene::hookPoint() const {
    const float angle = line_->getRotation() * kPi / 180;
    const float length = line_->getContentSize().width + hook_->getContentSize().height / 2;
    return {dot1_.x + length * std::cos(angle), dot1_.y - length * std::sin(angle)};
}

void MiniFishingScene::update(float) {
    // The hook's x is its distance along the line, so copying it into the width makes the rope
    // follow the hook out and back.
    line_->setContentSize({std::max(1.0f, hook_->getPositionX()), line_->getContentSize().height});
    if (phase_ == kPhaseCast) {
        const engine::Vec2 at = hookPoint();
        const float win = mini::winSize().width;
        // Asking for the cast's tag makes this happen once per cast: the reel that replaces it has
        // another tag. A line of 450 comes home in 350 / 700 * 5 = 2.5 s.
        if (hook_->getActionByTag(kCastTag) && (at.x <= 0 || at.y < 0 || at.x >= win)) {
            hook_->stopActionByTag(kCastTag);
            reelIn((line_->getContentSize().width - kCastHome) / 700 * kReelPer700, kHomeTag,
                   false);
        }
        const float side = hook_->getContentSize().height;
        // The phase stays kPhaseCast on the way home, so an empty hook can still catch there. Both
        // boxes are squares with the picture's height as side: a creature 120 wide and 60 high is
        // tested as 60 by 60.
        const engine::Rect hookBox{at.x - side / 2, at.y - side / 2, side, side};
        const std::vector<Fish*> fishes = getFishes();
        for (auto it = fishes.rbegin(); it != fishes.rend() && !caught_; ++it) {
            const float h = (*it)->getContentSize().height;
            const engine::Vec2 p = (*it)->getPosition();
            if (hookBox.intersectsRect({p.x - h / 2, p.y - h / 2, h, h})) catchFish(*it);
        }
    }
    // getFishes() returns a separate vector, so taking creatures off the pause list does not
    // disturb this loop.
    for (Fish* fish : getFishes()) {
        if (!fish->getIsFinishMove()) continue;
        removeFromPauseList(fish);
        fish->removeFromParent();
    }
}

// Brings the hook to its resting distance of 100. A line already shorter than that would give a
// negative time, which becomes 0. Either ending leads to backToSwinging(), which also stops the
// sound begun here.
void MiniFishingScene::reelIn(float seconds, int tag, bool withCatch) {
    const float mid = line_->getContentSize().height / 2;
    auto* reel =
        engine::Sequence::create(engine::MoveTo::create(std::max(0.0f, seconds), {kCastHome, mid}),
                                 engine::CallFunc::create([this, withCatch] {
                                     if (withCatch) {
                                         countCatch();
                                     } else {
                                         backToSwinging();
                                     }
                                 }));
    reel->setTag(tag);
    hook_->runAction(reel);
    startLineSound();
}

void MiniFishingScene::catchFish(Fish* fish) {
    // The creature leaves both the pause list and its parent before the hook takes it; this
    // reference bridges the gap.
    engine::RefPtr<engine::Node> keep(fish);
    const _FishData& data = fishLevelData(fish->getFishID());
    // Off the list, it is no longer tested by update() or swept away at the end of its swim.
    removeFromPauseList(fish);
    fish->removeChildByTag(kEffectTag);
    fish->removeFromParent();
    fish->setVisible(true);
    fish->setFlippedX(false);
    fish->setScaleX(1);
    fish->setAnchorPoint({data.anchorX, data.anchorY});
    fish->setRotation(data.rotation);
    fish->setPosition(0, hook_->getContentSize().height / 2);
    hook_->addChild(fish);
    caught_ = fish;
    // Must come before reelIn(): it ends the cast or the empty reel, whose callback would set the
    // line swinging with the catch still on its way, and it would also stop the new reel if called
    // later.
    hook_->stopAllActions();
    const float length = line_->getContentSize().width;
    // pullFactor stretches the time: at a length of 450, a factor of 2 takes 5 s instead of 2.5.
    reelIn(data.pullFactor * kReelPer700 * (length - kCastHome) / 700, kReelTag, true);
}
