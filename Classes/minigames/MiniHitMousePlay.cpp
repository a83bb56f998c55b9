// Hit the mouse in play: the waves, the runs (straight or with one change of row), the hammer's
// strike and its points, and the time a mouse that gets home costs.
#include <algorithm>

#include "engine/anim/ParticleBatchNode.h"
#include "engine/anim/ParticleSystemQuad.h"
#include "engine/core/Actions.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"
#include "minigames/MiniHitMouseScene.h"

namespace {
// Sends out the mice and settles how each run ends. A wave draws kinds and rows, spawnMouse places
// each mouse, and runMouse gives it a sequence of moves that ends in onMouseFinishAction. A tap
// picks a row and leads through hitCheck to hitMouse, which stops that sequence, so a mouse is
// either hit or gets home. The pause list doubles as the record of mice on the field.
constexpr const char* kArmature = "HitMouseAni";
constexpr const char* kPuff = "Minigames/HitMouse/effect_dalaoshu_bao_add.plist";
constexpr const char* kSpark = "Minigames/HitMouse/effect_dalaoshu_star.plist";
constexpr int kHammerStrike = 0;
constexpr int kMouseZ = 3;
// A run starts 100 left of the field and is 150 longer than the field is wide: with a width of 760
// it covers 910 and ends at x 810.
constexpr float kStartX = -100, kRunExtra = 150;
// Seconds for a run, not speeds: over 910 units, 6 s is about 152 units a second and 1.5 s about
// 607.
constexpr float kSlowRun = 6.0f, kFastRun = 1.5f, kZigzagRun = 3.0f;
// Indexed by the mouse kind, so the order has to follow the values of MOUSE.
constexpr const char* kTokenFrames[] = {"ani_suzi_2s.png", "ani_suzi_5s.png", "ani_suzi_10s.png"};
constexpr EFFECT_MUSIC kMissSounds[] = {EFFECT_HIT1, EFFECT_HIT2, EFFECT_HIT3, EFFECT_HIT4};
constexpr int kEasyWaves = 4;
}  // namespace

// ---------------------------------------------------------------- waves

void MiniHitMouseScene::createMouseWave() {
    int count = 1;
    // waves_ still counts only the earlier waves, so the count is first drawn for the fifth wave,
    // at waves_ 4. The test for at least 1 keeps the first wave out, since 0 % 4 is 0 too.
    if (waves_ >= 1 && waves_ % 4 == 0) count = MiniGTools::random(1, 2);
    usedRows_.clear();
    for (int i = 0; i < count; ++i) {
        const MOUSE kind = drawKind();
        const int row = drawRow(usedRows_);
        // The first mouse sets off at once and a later one waits at least 0.2 s: a draw of 50
        // gives 0.7 s.
        const float delay = i == 0 ? 0 : MiniGTools::random(0, 100) / 100.0f + 0.2f;
        spawnMouse(kind, row, delay);
    }
    ++waves_;
}

Mouse* MiniHitMouseScene::spawnMouse(MOUSE kind, int row, float delay) {
    Mouse* mouse = Mouse::create(kArmature, kind);
    if (!mouse || row < 0 || row >= kRows) return nullptr;
    mouse->playRun();
    mouse->setPosition(kStartX, rowCentre_[row]);
    root_->addChild(mouse, kMouseZ);
    // getMice reads this list, so a mouse left out of it could not be hit.
    addToPauseList(mouse);
    runMouse(mouse, row, delay);
    return mouse;
}

MOUSE MiniHitMouseScene::drawKind() const {
    if (waves_ < kEasyWaves) return MOUSE_SLOW;
    const int r = MiniGTools::random(0, 100);
    // A draw below 50 gives a slow mouse, 50 to 79 a zigzag one, and 80 or more a fast one.
    if (r < 50) return MOUSE_SLOW;
    return r < 80 ? MOUSE_ZIGZAG : MOUSE_FAST;
}

int MiniHitMouseScene::drawRow(std::vector<int>& used) const {
    int row = MiniGTools::random(0, kRows);
    // Draws again until the row is new to this wave. With every row taken the loop would not end,
    // so a wave must ask for no more mice than there are rows.
    while (std::find(used.begin(), used.end(), row) != used.end())
        row = MiniGTools::random(0, kRows);
    used.push_back(row);
    return row;
}

void MiniHitMouseScene::runMouse(Mouse* mouse, int row, float delay) {
    const float run = bgWidth_ + kRunExtra;
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(delay)};
    if (mouse->getMouse() == MOUSE_ZIGZAG) {
        // Speed is set by the horizontal way alone, so the change of row adds time: at 910 / 3,
        // about 303 units a second, a row 110 high costs some 0.36 s more.
        const float speed = run / kZigzagRun;
        // The turn comes after half to three quarters of the field's width: a draw of 100 on a
        // width of 760 gives 480, which is x 380 after the start at -100.
        const float first =
            MiniGTools::random(0, static_cast<int>(0.25f * bgWidth_)) + 0.5f * bgWidth_;
        // Row 0 is the lowest and can only go up, and the top row can only go down. The rows
        // between draw their direction.
        bool up = row == 0 || (row != kRows - 1 && MiniGTools::random(0, 2) == 0);
        const float step = up ? rowHeight_ : -rowHeight_;
        steps.push_back(engine::MoveBy::create(first / speed, {first, 0}));
        steps.push_back(engine::MoveBy::create(rowHeight_ / speed, {0, step}));
        steps.push_back(engine::MoveBy::create((run - first) / speed, {run - first, 0}));
    } else {
        const float time = mouse->getMouse() == MOUSE_FAST ? kFastRun : kSlowRun;
        steps.push_back(engine::MoveBy::create(time, {run, 0}));
    }
    steps.push_back(engine::CallFunc::create([this, mouse] { onMouseFinishAction(mouse); }));
    mouse->runAction(engine::Sequence::create(steps));
}

// ---------------------------------------------------------------- the hammer

bool MiniHitMouseScene::onTouchStart(engine::Touch* touch) {
    const float y = touch->getLocation().y;
    // A tap below or above the rows neither moves the hammer nor strikes.
    if (y < rowBottom_[0] || y > rowTop_) return true;
    int row = kRows - 1;
    // Finds the first row whose upper neighbour starts above the tap. With bottoms at 100, 210,
    // 320 and 430, y 250 is below 320 and gives row 1. If no bottom lies above the tap, the top
    // row stands.
    for (int r = 1; r < kRows; ++r) {
        if (y < rowBottom_[r]) {
            row = r - 1;
            break;
        }
    }
    hammer_->setPositionY(rowCentre_[row]);
    // Must be set before hitCheck, which takes the strike zone from it.
    selectedRow_ = row;
    hitCheck();
    return true;
}

void MiniHitMouseScene::hitCheck() {
    hammer_->getAnimation()->playWithIndex(kHammerStrike, 0);
    const std::vector<Mouse*> mice = getMice();
    if (selectedRow_ < 0 || mice.empty()) return;
    for (auto it = mice.rbegin(); it != mice.rend(); ++it) {
        Mouse* mouse = *it;
        // A hit mouse stays in the list until its hit animation is over, and without this test a
        // second strike would score it again.
        if (mouse->getState() == MOUSESTATE_HIT) continue;
        if (mouse->collisionRect().intersectsRect(zones_[selectedRow_])) {
            hitMouse(mouse);
        } else {
            MiniGTools::getInstance()->playEffect(kMissSounds[selectedRow_]);
        }
    }
}

void MiniHitMouseScene::hitMouse(Mouse* mouse) {
    // Also drops the callback at the end of the run, so a mouse that was hit cannot cost time
    // later.
    mouse->stopAllActions();
    mouse->setState(MOUSESTATE_HIT);
    mouse->playHit();
    mouse->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* armature, engine::MovementEventType type, const std::string&) {
            if (type != engine::MovementEventType::COMPLETE) return;
            // Leaving the pause list and the parent may drop the last references, and this one
            // keeps the armature alive until its own callback returns.
            engine::RefPtr<engine::Node> keep(armature);
            removeFromPauseList(armature);
            armature->removeFromParent();
        });
    MiniGTools* tools = MiniGTools::getInstance();
    tools->playEffect(EFFECT_HIT_MOUSE);
    const engine::Vec2 at = mouse->getPosition();
    burst(kPuff, puffs_, at);
    burst(kSpark, sparks_, at);
    tools->playEffect(EFFECT_COIN2);
    flyStars(Mouse::pointsOf(mouse->getMouse()), at, 0, scoreLabel_);
}

void MiniHitMouseScene::burst(const char* plist, engine::ParticleBatchNode* batch,
                              engine::Vec2 at) {
    if (!batch) return;
    engine::ParticleSystemQuad* effect = engine::ParticleSystemQuad::create(plist);
    if (!effect) return;
    effect->setPosition(at);
    // Finished effects take themselves out, so they do not pile up in the batch.
    effect->setAutoRemoveOnFinish(true);
    batch->addChild(effect);
}

// ---------------------------------------------------------------- escapes

void MiniHitMouseScene::onMouseFinishAction(Mouse* mouse) {
    // Holds the mouse through its removal below, which happens while its own action is still
    // calling this method.
    engine::RefPtr<engine::Node> keep(mouse);
    MiniGTools::getInstance()->playEffect(EFFECT_ESCAPE);
    const MOUSE kind = mouse->getMouse();
    if (engine::Sprite* token = engine::Sprite::create("Minigames/Common/mini_ui_info_time.png")) {
        token->setAnchorPoint({1.0f, 0.5f});
        if (engine::Sprite* digits =
                engine::Sprite::createWithSpriteFrameName(kTokenFrames[kind])) {
            const engine::Size size = token->getContentSize();
            digits->setAnchorPoint({0, 0.5f});
            digits->setPosition(1.1f * size.width, size.height / 2);
            digits->setScale(0.6f);
            token->addChild(digits);
        }
        // The callback runs when the token lands, after the mouse has left the field, so it
        // captures the kind and not the mouse.
        flyToLabel(token, mouse->getPosition(), 0, false, timeLabel_, [this, kind] {
            // The game may have ended while the token was in flight.
            if (phase_ == kPhaseOver) return;
            // The clock stops at zero: 3 s left less a penalty of 5 gives 0. The game is not ended
            // here, as the next tick sees the zero and does that.
            time_ = std::max(0, time_ - Mouse::penaltyOf(kind));
            refresh();
            MiniGTools::getInstance()->playEffect(EFFECT_DECREASE_TIME);
        });
    }
    removeFromPauseList(mouse);
    mouse->removeFromParent();
}
