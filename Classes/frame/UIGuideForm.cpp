#include "frame/UIGuideForm.h"

#include "Entity/Animation/AniList.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/EventListenerTouch.h"

using engine::Vec2;

namespace {
constexpr int kHandAni = 1, kClickAni = 2, kIndicatorAni = 4;
constexpr float kTrackSpeed = 400, kLineSpeed = 500;  // points per second
// Ahead of every screen's scene-graph listeners, and it never claims a touch.
constexpr int kListenerPriority = -2;

engine::FiniteTimeAction* bezier(float seconds, Vec2 c1, Vec2 c2, Vec2 end) {
    return engine::BezierTo::create(seconds, engine::BezierConfig{c1, c2, end});
}
}  // namespace

UIGuideForm::UIGuideForm() : Form(WINDOW_ID_GUIDE) {
    setBackKeyEnabled(false);
}

bool UIGuideForm::init() {
    if (!Form::init()) return false;
    if (engine::Node* root = engine::LayoutReader::createNode("ui/UI_Guide.csb")) addChild(root);
    hand_ = addAnimation(kHandAni);
    click_ = addAnimation(kClickAni);
    indicator_ = addAnimation(kIndicatorAni);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
    engine::Director::instance().getEventDispatcher().addEventListenerWithFixedPriority(
        listener, kListenerPriority);
    // Holding a reference keeps the listener alive after the dispatcher lets go of it, so the
    // destructor can still ask whether it is registered.
    listener_ = listener;
    return true;
}

UIGuideForm::~UIGuideForm() {
    // The dispatcher may have dropped every listener already (a reset between runs).
    if (listener_ && listener_->isRegistered()) {
        engine::Director::instance().getEventDispatcher().removeEventListener(listener_.get());
    }
}

// Returns null when the list has no such animation; a missing timeline only leaves the node still.
// The node starts hidden, and the timeline already runs on it while it waits.
engine::Node* UIGuideForm::addAnimation(int aniId) {
    engine::Node* node = AniList::getInstance()->getAnimationByID(aniId);
    if (!node) return nullptr;
    if (engine::ActionTimeline* timeline =
            AniList::getInstance()->getActionTimeByID(aniId, true, true)) {
        node->runAction(timeline);
    }
    node->setVisible(false);
    addChild(node);
    return node;
}

void UIGuideForm::forgetHandGesture() {
    using Kind = GuideGesture::Kind;
    const Kind kind = gesture_.kind;
    if (kind == Kind::Track || kind == Kind::Roll || kind == Kind::Line || kind == Kind::Circle)
        gesture_ = {};
}

bool UIGuideForm::isGestureVisible() const {
    using Kind = GuideGesture::Kind;
    const engine::Node* shown = gesture_.kind == Kind::Click       ? click_
                                : gesture_.kind == Kind::Indicator ? indicator_
                                : gesture_.kind == Kind::None      ? nullptr
                                                                   : hand_;
    return shown && shown->isVisible() && !gesture_.points.empty();
}

void UIGuideForm::stopHand() {
    forgetHandGesture();
    if (!hand_) return;
    hand_->stopAllActionsByTag(kHandMoveTag);
    hand_->setVisible(false);
}

void UIGuideForm::placeHand(Vec2 point) {
    if (!hand_) return;
    hand_->setPosition(point);
    hand_->setVisible(true);
}

void UIGuideForm::showClick(Vec2 point) {
    autoHideGuide();
    if (!click_) return;
    click_->setPosition(point);
    click_->setVisible(true);
    showing_ = true;
    gesture_ = {GuideGesture::Kind::Click, {point}};
}

void UIGuideForm::showIndicator(Vec2 point) {
    autoHideGuide();
    if (!indicator_) return;
    indicator_->setPosition(point);
    indicator_->setVisible(true);
    gesture_ = {GuideGesture::Kind::Indicator, {point}};
}

void UIGuideForm::showSlideGuide(Vec2 from, Vec2 to) {
    autoHideGuide();
    placeHand(from);
    startTrack({from, to});
}

void UIGuideForm::showTrack(const std::vector<Vec2>& points) {
    autoHideGuide();
    if (points.empty()) return;
    placeHand(points.front());
    startTrack(points);
}

void UIGuideForm::startTrack(const std::vector<Vec2>& points) {
    if (!hand_ || points.empty()) return;
    hand_->stopAllActionsByTag(kHandMoveTag);
    std::vector<engine::FiniteTimeAction*> steps{engine::PlaceAt::create(points.front())};
    for (size_t i = 1; i < points.size(); ++i) {
        steps.push_back(
            engine::MoveTo::create(points[i].distance(points[i - 1]) / kTrackSpeed, points[i]));
    }
    steps.push_back(engine::DelayTime::create(1.0f));
    runHandLoop(steps);
    showing_ = true;
    gesture_ = {GuideGesture::Kind::Track, points};
}

void UIGuideForm::showRoll(Vec2 start, Vec2 center) {
    autoHideGuide();
    placeHand(start);
    startRoll(start, center);
}

void UIGuideForm::startRoll(Vec2 start, Vec2 center) {
    if (!hand_) return;
    rollStart_ = start;
    showing_ = true;
    const Vec2 left{center.x - kRollReach, center.y}, right{center.x + kRollReach, center.y};
    auto* swing = engine::Sequence::create(
        {engine::MoveTo::create(0.5f, left),
         bezier(1.0f, left + Vec2{0, kRollLift}, right + Vec2{0, kRollLift}, right)});
    runHandLoop({engine::Repeat::create(swing, 5), engine::PlaceAt::create(start)});
    gesture_ = {GuideGesture::Kind::Roll, {start, center}};
}

void UIGuideForm::showLinePot(const std::vector<Vec2>& points) {
    if (points.size() < 2) return;
    autoHideGuide();
    showing_ = true;
    placeHand(points.front());
    std::vector<engine::FiniteTimeAction*> steps;
    for (size_t i = 1; i < points.size(); ++i) {
        steps.push_back(
            engine::MoveTo::create(points[i].distance(points[i - 1]) / kLineSpeed, points[i]));
    }
    steps.push_back(engine::PlaceAt::create(points.front()));
    runHandLoop(steps);
    gesture_ = {GuideGesture::Kind::Line, points};
}

void UIGuideForm::showCircle(Vec2 center, float r) {
    if (!hand_) return;
    hand_->setVisible(true);
    hand_->stopAllActionsByTag(kHandMoveTag);
    const Vec2 left{center.x - r, center.y}, right{center.x + r, center.y};
    hand_->setPosition(left);
    runHandLoop({bezier(1.0f, {center.x - r, center.y + r}, {center.x + r, center.y + r}, right),
                 bezier(1.0f, {center.x + r, center.y - r}, {center.x - r, center.y - r}, left)});
    showing_ = true;
    gesture_ = {GuideGesture::Kind::Circle, {center}, r};
}

void UIGuideForm::runHandLoop(const std::vector<engine::FiniteTimeAction*>& steps) {
    engine::Action* loop = engine::RepeatForever::create(engine::Sequence::create(steps));
    // The tag belongs on the outermost action, the one the node runs. An earlier loop is not
    // replaced here; it has to be stopped first, or both would set the hand's position.
    loop->setTag(kHandMoveTag);
    hand_->runAction(loop);
}

// The show methods call this before they place anything, since it would hide the new guide as
// well.
void UIGuideForm::autoHideGuide() {
    hideClick();
    hideIndicator();
    stopHand();
    showing_ = false;
}

void UIGuideForm::hideClick() {
    if (gesture_.kind == GuideGesture::Kind::Click) gesture_ = {};
    if (click_) click_->setVisible(false);
}

void UIGuideForm::hideIndicator() {
    if (gesture_.kind == GuideGesture::Kind::Indicator) gesture_ = {};
    if (indicator_) indicator_->setVisible(false);
}

void UIGuideForm::hideLinePot() {
    forgetHandGesture();
    if (hand_) hand_->setVisible(false);
}

void UIGuideForm::hideGuide() {
    forgetHandGesture();
    if (hand_) hand_->setVisible(false);
}
