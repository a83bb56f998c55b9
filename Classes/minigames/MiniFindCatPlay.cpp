// Find the cat in play: a round's boxes, the swaps (the first always moves the cat's box), the
// pick and its stars, and the next round or the end.
#include <algorithm>

#include "engine/core/Actions.h"
#include "engine/core/Touch.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "minigames/MiniFindCatScene.h"

namespace {
// Runs one round as a chain of timed steps on the layer: createBoxWave lays out the boxes,
// randomSwapeBox calls itself until the round's swaps are done, and pick leads to the next wave or
// the game-over panel. phase_ admits a touch only between the last swap and the first box hit.
// Each box carries its slot as its target, and swaps, touches and drawing order all go by that
// slot.
constexpr const char* kArmature = "FindCatAni";
constexpr int kBoxZ = 5, kMoveTag = 55;
constexpr int kSlotZ[] = {2, 2, 1, 1};
constexpr float kPulse = 0.2f, kOpenOthers = 0.5f, kStarHidden = 0.5f, kContainerScale = 0.2f;
constexpr float kScales[] = {0.9f, 0.9f, 0.9f, 0.8f, 0.7f};
}  // namespace

void MiniFindCatScene::createBoxWave() {
    // getBoxes returns its own vector, so pauseList_ can shrink while this loop runs.
    for (Box* old : getBoxes()) {
        removeFromPauseList(old);
        old->removeFromParent();
    }
    const CatLevelData& level = catLevelData(round_);
    boxes_ = level.boxes;
    swaps_ = level.swaps;
    swapTime_ = level.swapTime;
    setSlots(boxes_);
    // The scale is indexed by the box count: two boxes give 0.9, three 0.8 and four 0.7.
    container_->runAction(engine::ScaleTo::create(kContainerScale, kScales[boxes_]));
    catSlot_ = MiniGTools::random(0, boxes_);
    for (int slot = 0; slot < boxes_; ++slot) {
        Box* box = Box::create(kArmature, slot == catSlot_ ? BOXSTATE_CAT : BOXSTATE_EMPTY);
        if (!box) continue;
        box->setPosition(points_[slot]);
        box->setTarget(slot);
        container_->addChild(box, kBoxZ);
        // Replaces the order given to addChild, so the lower row, slots 0 and 1, is drawn in front
        // of the upper one.
        box->setLocalZOrder(kSlotZ[slot]);
        addToPauseList(box);
    }
    found_ = false;
    phase_ = kPhaseWait;
    swapsDone_ = 0;
    for (Box* box : getBoxes()) box->playInitAnimation();
    after(kSwapStartDelay, [this] { randomSwapeBox(); });
    // From here on round_ names the next round, which is why showStars reads the row of round_ -
    // 1.
    ++round_;
}

void MiniFindCatScene::randomSwapeBox() {
    // catSlot_ keeps the starting slot and is not updated by swaps, so it finds the cat's box only
    // for the first one.
    const int a = swapsDone_ == 0 ? catSlot_ : MiniGTools::random(0, boxes_);
    int b = MiniGTools::random(0, boxes_);
    while (b == a) b = MiniGTools::random(0, boxes_);
    Box* from = boxOnSlot(a);
    Box* to = boxOnSlot(b);
    for (auto [box, slot] : {std::pair{from, a}, std::pair{to, b}}) {
        // The timer and the moves last equally long, so a move may still be unfinished when the
        // next swap begins. It is stopped and the box put exactly on its slot, or the new move
        // would start off the mark.
        if (!box || !box->getActionByTag(kMoveTag)) continue;
        box->stopActionByTag(kMoveTag);
        box->setPosition(points_[slot]);
        box->setLocalZOrder(kSlotZ[slot]);
    }
    if (!from || !to) return;
    ++swapsDone_;
    swapOnce(from, to, a, b);
    // In round 2, with two swaps of 0.75 s, swaps start 2.0 s and 2.75 s after the wave and
    // picking opens at 3.5 s.
    after(swapTime_, [this] {
        if (swapsDone_ < swaps_) {
            randomSwapeBox();
            return;
        }
        phase_ = kPhasePick;
        for (Box* box : getBoxes()) {
            box->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulse, 1.1f),
                                                    engine::ScaleTo::create(kPulse, 1.0f)));
        }
    });
}

// Each box takes the other's slot at once, before it gets there, so boxOnSlot answers with
// destinations during a move.
void MiniFindCatScene::swapOnce(Box* from, Box* to, int a, int b) {
    for (auto [box, slot] : {std::pair{from, b}, std::pair{to, a}}) {
        box->setTarget(slot);
        box->setLocalZOrder(kSlotZ[slot]);
        auto* move = engine::MoveTo::create(swapTime_, points_[slot]);
        move->setTag(kMoveTag);
        box->runAction(move);
    }
}

// The touch comes in window points; the boxes stand in the scaled container, so it is
// converted there before the boxes' rectangles are tested.
bool MiniFindCatScene::onTouchStart(engine::Touch* touch) {
    if (phase_ != kPhasePick) return false;
    const engine::Vec2 at = container_->convertToNodeSpace(touch->getLocation());
    // Slots without a box are skipped. The front row is tested first, so it wins where rectangles
    // overlap.
    for (int slot = 0; slot < 4; ++slot) {
        Box* box = boxOnSlot(slot);
        if (box && box->collisionRect().containsPoint(at)) {
            pick(box);
            break;
        }
    }
    return true;
}

void MiniFindCatScene::pick(Box* box) {
    // Closes the pick at once, so a second tap cannot open another box during the delay.
    phase_ = kPhaseWait;
    box->setSelected(true);
    MiniGTools* tools = MiniGTools::getInstance();
    if (box->getState() == BOXSTATE_EMPTY) {
        box->playOpenWrongAnimation(0);
        tools->playEffect(EFFECT_JUNK);
    } else {
        box->playOpenAnimation(0);
        found_ = true;
        tools->playEffect(EFFECT_CAT_MIAO);
        showStars(box);
    }
    if (!found_) {
        // After a wrong guess the remaining boxes open half a second later and reveal the cat.
        for (Box* other : getBoxes()) {
            if (other != box) other->playOpenAnimation(kOpenOthers);
        }
    }
    after(kNextDelay, [this] {
        if (found_) {
            createBoxWave();
        } else {
            showGameOverPanel();
        }
    });
}

// The stars start where the box stands on the window: the container is scaled, the layer not.
void MiniFindCatScene::showStars(Box* box) {
    const int stars = catLevelData(round_ - 1).stars;
    const engine::Vec2 from =
        convertToNodeSpace(container_->convertToWorldSpace(box->getPosition()));
    for (int i = 0; i < stars; ++i) {
        engine::Sprite* star =
            engine::Sprite::create("Minigames/Common/ui_minigame_floor_stars.png");
        flyToLabel(
            star, from, kStarHidden, true, scoreLabel_,
            [this] {
                // Points count on arrival, one per star, so the score trails the pick.
                if (phase_ != kPhaseOver) addScore(1);
                refresh();
                MiniGTools::getInstance()->playEffect(EFFECT_COIN1);
            },
            EFFECT_COIN2);
    }
}
