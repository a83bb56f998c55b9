// The touch layer's handling: the sparkle under the finger, the stroke it records, the timing
// rules that tell a click, a double click and a stroke apart, and the report to the target.
#include "gesture/CTouchManager.h"

#include <cmath>

#include "engine/anim/ParticleSystemQuad.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "frame/GTools.h"

namespace FingerRecognizer {

// A layer whose init fails is deleted at once. One that succeeds is autoreleased, so the caller
// must add it to a parent or retain it to keep it.
CTouchManager* CTouchManager::create(engine::Node* target, ClickCallback onClick,
                                     GestureCallback onGesture) {
    auto* layer = new CTouchManager();
    if (!layer->init(target, std::move(onClick), std::move(onGesture))) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CTouchManager::init(engine::Node* target, ClickCallback onClick, GestureCallback onGesture) {
    if (!engine::Layer::init()) return false;
    target_ = target;
    onClick_ = std::move(onClick);
    onGesture_ = std::move(onGesture);
    // Must come before the first stroke is judged: without templates every stroke scores 0.
    recognizer_.loadTemplates();
    holder_ = engine::Node::create();
    holder_->setVisible(false);
    addChild(holder_, kEffectZ);
    return true;
}

// The listener's callbacks hold a bare pointer to this layer, so they must not outlive it.
CTouchManager::~CTouchManager() {
    removeTouchCallback();
}

void CTouchManager::addTouchCallback() {
    // A second registration would handle each touch twice.
    if (listener_) return;
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    listener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        onTouchCancelled(t, e);
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener_.get(), this);
}

void CTouchManager::removeTouchCallback() {
    if (!listener_) return;
    engine::Director::instance().getEventDispatcher().removeEventListener(listener_.get());
    // Clearing the reference lets addTouchCallback register a new listener later.
    listener_ = nullptr;
}

int64_t CTouchManager::MilliSecondNow() {
    // Rounded down to a whole millisecond: 12.3456 s gives 12345.
    return static_cast<int64_t>(std::floor(engine::Clock::instance().now() * 1000.0));
}

// The sparkle is shown while the finger is down (it is what tells the player the stroke is
// being drawn) and cleared at the end.
bool CTouchManager::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (auto* effect = engine::ParticleSystemQuad::create(kTouchEffect)) {
        holder_->addChild(effect);
    }
    if (engine::Node* parent = holder_->getParent()) {
        // A node's position is relative to its parent, so the touch is converted into the parent's
        // space, not the holder's own.
        holder_->setPosition(parent->convertToNodeSpace(touch->getLocation()));
    }
    holder_->setVisible(true);
    startTime_ = MilliSecondNow();
    // Claiming the touch is what brings its later move, end and cancel events here.
    return true;
}

void CTouchManager::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (engine::Node* parent = holder_->getParent()) {
        holder_->setPosition(parent->convertToNodeSpace(touch->getLocation()));
    }
    const engine::Vec2 view = touch->getLocationInView();
    // Only moves are recorded, not the point where the touch began, so a finger that stays still
    // leaves the stroke empty.
    stroke_.emplace_back(view.x, view.y);
}

void CTouchManager::onTouchEnded(engine::Touch* touch, engine::Event*) {
    clearEffect();
    const engine::Vec2 view = touch->getLocationInView();
    endPosition_ = {view.x, view.y};
    // 199 ms still counts as short and 200 ms as long. A long touch is judged and reported at
    // once, wherever it ends.
    if (MilliSecondNow() - startTime_ > kLongTouchMs) {
        FingerJudge();
        DoSomething();
    } else if (touchOnTarget(touch)) {
        // The first short touch reports nothing yet; Click does so after the wait, unless a second
        // one gets here first.
        if (!clickPending_) {
            clickPending_ = true;
            scheduleOnce([this](float dt) { Click(dt); }, kDoubleClickWait, "Click");
            return;
        }
        clickPending_ = false;
        // Without this the waiting Click would stay scheduled after the double click had been
        // reported.
        unschedule("Click");
        kind_ = E_INPUT_DOUBLE_CLICK;
        DoSomething();
    } else {
        DoSomething();  // with the kind left from before
    }
}

// A cancelled touch reports nothing, and it also drops a click still waiting from the touch
// before.
void CTouchManager::onTouchCancelled(engine::Touch*, engine::Event*) {
    clearEffect();
    clickPending_ = false;
    unschedule("Click");
    stroke_.clear();
}

void CTouchManager::Click(float) {
    if (!clickPending_) return;
    clickPending_ = false;
    kind_ = E_INPUT_CLICK;
    DoSomething();
}

// A long touch without movement is a click. Otherwise the kind stays unknown unless the best
// template scores above 0.5, which means a mean distance under about 88.4, half of kHalfDiagonal.
void CTouchManager::FingerJudge() {
    if (stroke_.empty()) {
        kind_ = E_INPUT_CLICK;
        return;
    }
    kind_ = E_INPUT_UNKNOWN;
    const RecognitionResult result = recognizer_.recognize(stroke_);
    engine::log("gesture score = %f", result.score);
    if (result.score > kMinScore) kind_ = result.kind;
}

void CTouchManager::DoSomething() {
    // Relies on the order of the enum: kinds above the double click are gestures, the unknown kind
    // among them, and go out without a position.
    if (kind_ > E_INPUT_DOUBLE_CLICK) {
        if (onGesture_) onGesture_(kind_);
    } else if (onClick_) {
        onClick_(kind_, endPosition_);
    }
    // Cleared after the callback, so the receiver can still read stroke() while it handles the
    // report.
    stroke_.clear();
}

void CTouchManager::clearEffect() {
    holder_->removeAllChildrenWithCleanup(true);
    holder_->setVisible(false);
}

bool CTouchManager::touchOnTarget(engine::Touch* touch) const {
    // Both sides are in world coordinates; without a target no touch hits.
    return target_ && GTools::toWorldRect(target_).containsPoint(touch->getLocation());
}

}  // namespace FingerRecognizer
