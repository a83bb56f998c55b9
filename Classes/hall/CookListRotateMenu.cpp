// Carousel geometry: item i sits at angle + i x unit angle on an ellipse a third of the menu wide
// and an eighth high, with the front (angle 0) at the bottom centre.
#include "hall/CookListRotateMenu.h"

#include <cmath>
#include <numbers>

#include "bridge/SoundManage.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/ui/MenuItemImage.h"

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
}

// The new menu is autoreleased, so it needs a parent to stay alive.
RotateMenu* RotateMenu::create() {
    return engine::createAutoreleased<RotateMenu>();
}

bool RotateMenu::init() {
    if (!Layer::init()) return false;
    const engine::Size window = engine::Director::instance().getWinSize();
    setContentSize({window.width / 3, (window.height + 200) / 3});
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(false);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
    return true;
}

// Every new item restarts the layout: the turn goes back to 0, the spacing shrinks (four items
// give 6.283 / 4 = 1.571) and all items glide to their new places, the new one from the centre.
// The settle callback therefore also runs after adding, without a touch.
void RotateMenu::addMenuItem(engine::ui::MenuItem* item) {
    if (!item) return;
    const engine::Size size = getContentSize();
    item->setPosition(size.width / 2, size.height / 2);
    addChild(item);
    items_.push_back(item);
    angle_ = 0;
    unitAngle_ = kTwoPi / static_cast<float>(items_.size());
    updatePositionWithAnimation();
}

// Only the item chosen at the last settle is highlighted, so that is the one to clear. Adding one
// unit brings the last item, which stands one unit before the front on the left, to angle 0.
void RotateMenu::turn(int steps) {
    if (items_.empty() || unitAngle_ <= 0) return;
    if (current_) current_->unselected();
    angle_ += static_cast<float>(steps) * unitAngle_;
    rectify(steps > 0);
    updatePositionWithAnimation();
}

RotateMenu::Place RotateMenu::placeOf(size_t index) const {
    const engine::Size size = getContentSize();
    const float theta = angle_ + static_cast<float>(index) * unitAngle_;
    // The sine drives x and the negated cosine drives y, so angle 0 is the lowest point and
    // growing angles move an item to the right first.
    const engine::Vec2 position{size.width / 2 + size.width / 3 * std::sin(theta),
                                size.height / 2 - size.height / 8 * std::cos(theta)};
    // A lower y gives a higher z, which draws front items over back ones. With the cosine running
    // from 1 to -1, opacity goes from 255 to 129 and scale from 1 to 0.5.
    return {position, static_cast<int>(-position.y), 192 + 63 * std::cos(theta),
            0.75f + 0.25f * std::cos(theta)};
}

int RotateMenu::currentIndex() const {
    if (items_.empty() || unitAngle_ <= 0) return -1;
    const int count = static_cast<int>(items_.size());
    // The front item is the one whose offset completes the full turn. With four items and angle
    // 1.571, (6.283 - 1.571) / 1.571 is 3, the last item. The small addend keeps a float just
    // below a whole number from being cut to the index before, and the modulo turns 4 (angle 0)
    // into 0.
    const int index = static_cast<int>((kTwoPi - angle_) / unitAngle_ + 0.1f * unitAngle_);
    return ((index % count) + count) % count;
}

engine::ui::MenuItem* RotateMenu::getCurrentItem() const {
    const int index = currentIndex();
    return index < 0 ? nullptr : items_[static_cast<size_t>(index)];
}

int RotateMenu::getCurrentTag() const {
    const engine::ui::MenuItem* item = getCurrentItem();
    return item ? item->getTag() : -1;
}

void RotateMenu::updatePosition() {
    for (size_t i = 0; i < items_.size(); ++i) {
        const Place place = placeOf(i);
        items_[i]->setPosition(place.position);
        items_[i]->setLocalZOrder(place.z);
        items_[i]->setOpacity(static_cast<uint8_t>(std::lround(place.opacity)));
        items_[i]->setScale(place.scale);
    }
}

void RotateMenu::updatePositionWithAnimation() {
    for (auto* item : items_) item->stopAllActions();
    for (size_t i = 0; i < items_.size(); ++i) {
        const Place place = placeOf(i);
        items_[i]->setLocalZOrder(place.z);
        items_[i]->runAction(engine::Spawn::create(
            {engine::MoveTo::create(kAnimationTime, place.position),
             engine::FadeTo::create(kAnimationTime,
                                    static_cast<uint8_t>(std::lround(place.opacity))),
             engine::ScaleTo::create(kAnimationTime, place.scale)}));
    }
    // A new move replaces the pending settle, so quick turns end in one callback, after the last
    // of them.
    stopActionByTag(kSettleTag);
    auto* settle = engine::Sequence::create(
        {engine::DelayTime::create(kAnimationTime),
         engine::CallFunc::create([this] { actionEndCallBack(kAnimationTime); })});
    settle->setTag(kSettleTag);
    runAction(settle);
}

void RotateMenu::actionEndCallBack(float) {
    // Highlight and current item change only here, once the items have arrived, and before the
    // callback asks for the current tag.
    for (auto* item : items_) item->unselected();
    current_ = getCurrentItem();
    if (current_) current_->selected();
    if (callback_) callback_();
}

void RotateMenu::rectify(bool forward) {
    if (unitAngle_ <= 0) return;
    while (angle_ < 0) angle_ += kTwoPi;
    while (angle_ > kTwoPi) angle_ -= kTwoPi;
    // Either direction needs about a third of a unit to move on. With unit 1.571, dragging forward
    // to 0.6 gives (0.6 + 1.047) / 1.571 = 1.05, so it snaps to item step 1; at 0.4 it falls back
    // to 0.
    const float k = forward ? unitAngle_ * 2 / 3 : unitAngle_ / 3;
    angle_ = unitAngle_ * std::floor((angle_ + k) / unitAngle_);
}

float RotateMenu::disToAngle(float distance) const {
    // Dragging across half the menu's width turns it by exactly one item.
    const float half = getContentSize().width / 2;
    return half > 0 ? unitAngle_ * distance / half : 0;
}

bool RotateMenu::onTouchBegan(engine::Touch* touch, engine::Event*) {
    SoundManage::instance()->playSound(RES_SOUND_BUTTON);
    for (auto* item : items_) item->stopAllActions();
    if (current_) current_->unselected();
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void RotateMenu::onTouchMoved(engine::Touch* touch, engine::Event*) {
    angle_ += disToAngle(touch->getDelta().x);
    updatePosition();
}

void RotateMenu::onTouchEnded(engine::Touch* touch, engine::Event*) {
    const float dx = touch->getLocation().x - touch->getStartLocation().x;
    rectify(dx > 0);
    // A sideways move under a twelfth of the menu's width counts as a tap and activates the front
    // item, wherever the finger was. The angle must be snapped first, because the current index is
    // cut down to a whole number.
    if (disToAngle(std::fabs(dx)) < unitAngle_ / 6) {
        if (engine::ui::MenuItem* item = getCurrentItem()) item->activate();
    }
    updatePositionWithAnimation();
}
