// Dish washing in the hall, the player's hand: dragging the dish into the sink and rubbing the
// brush over the stain, then the clean seat and the sink going away.
#include <cstdint>

#include "bridge/SoundManage.h"
#include "engine/core/Actions.h"
#include "frame/Form.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/ToolDrag.h"
#include "frame/UIGuideForm.h"
#include "hall/HallDishWashing.h"
#include "hall/HallRoom.h"

using engine::ui::Widget;

namespace {
constexpr float kBrushFly = 1.0f, kReturn = 0.2f, kIntoSink = 0.5f, kSinkSlide = 1.0f;
// The hint delay is longer than the 0.2 second return, so a hint starts from where the dish or
// brush has come to rest.
constexpr float kHintAgain = 0.5f, kScrubSoundGap = 0.5f, kDoneDelay = 0.5f;
constexpr float kShrunk = 0.1f;
constexpr int kDoneParticleZ = 14;

}  // namespace

engine::Node* HallDishWashing::seatDish() const {
    return getSeatDish(seat_);
}

engine::Node* HallDishWashing::seatPart(const char* name) const {
    return seatDish() ? Form::getChildWidgetByName(seatDish(), name) : nullptr;
}

// While the dish is in the hand the table keeps only its water stain.
void HallDishWashing::showTableDish(bool shown) {
    for (const char* name : {"Img_Dish", "Img_Dish_Sd", "Panel_Item_Dirty"})
        if (engine::Node* part = seatPart(name)) part->setVisible(shown);
}

void HallDishWashing::onTouchDirtyDish(TouchType type) {
    if (inSink_ || !seatDish()) return;
    if (type == TouchType::BEGAN) {
        room_.cancelGuide();
        dish_->stopAllActions();
        snack::moveUnderFinger(dish_, dish_->getTouchBeganPosition());
        dish_->setOpacity(255);
        showTableDish(false);
        SoundManage::instance()->playSound(RES_SOUND_BUTTON);
    } else if (type == TouchType::MOVED) {
        room_.cancelGuide();
        snack::moveUnderFinger(dish_, dish_->getTouchMovePosition());
        checkDirtyDish();
    } else {
        releaseDish();
    }
}

// A drop outside the sink: the dish goes back and the table shows it again.
void HallDishWashing::releaseDish() {
    room_.form->restoreWidgetPosition(dish_, kReturn);
    room_.form->delayExecute(dish_, kReturn, [this] {
        if (inSink_) return;
        dish_->setOpacity(0);
        showTableDish(true);
    });
    room_.form->delayExecute(dish_, kHintAgain, [this] {
        if (!inSink_) room_.showGuide();
    });
}

void HallDishWashing::checkDirtyDish() {
    if (!basin_ || !GTools::toWorldRect(basin_).containsPoint(GTools::toWorldPoint(dish_))) return;
    inSink_ = true;
    dish_->setTouchEnabled(false);
    dish_->stopAllActions();
    SoundManage::instance()->playSound(RES_SOUND_ITEM_DONE);
    const engine::Size size = sink_->getContentSize();
    const engine::Vec2 drain = sink_->convertToWorldSpace(
        {0.5f * size.width * sink_->getScaleX(), 0.2f * size.height * sink_->getScaleY()});
    const engine::Vec2 target =
        dish_->getParent() ? dish_->getParent()->convertToNodeSpace(drain) : drain;
    dish_->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::FadeOut::create(kIntoSink),
                                                       engine::ScaleTo::create(kIntoSink, kShrunk),
                                                       engine::MoveTo::create(kIntoSink, target)),
                                 engine::CallFunc::create([this] {
                                     if (dishCopy_) dishCopy_->setVisible(false);
                                     dish_->setOpacity(255);
                                     dish_->setScale(1);
                                     room_.form->restoreWidgetPosition(dish_, kReturn);
                                     showWaterClean();
                                 })));
}

void HallDishWashing::showWaterClean() {
    if (!seatDish()) return;
    const engine::Vec2 world = GTools::toWorldPoint(seatDish());
    const engine::Vec2 home =
        brush_->getParent() ? brush_->getParent()->convertToNodeSpace(world) : world;
    brush_->stopAllActions();
    brush_->setPosition(-room_.form->getWindowSize().width, home.y);
    brush_->setVisible(true);
    brush_->runAction(engine::Sequence::create(engine::MoveTo::create(kBrushFly, home),
                                               engine::CallFunc::create([this] {
                                                   Form::setHomePosition(brush_);
                                                   brush_->setTouchEnabled(true);
                                                   room_.setGuideType(kGuideBrush);
                                                   room_.showGuide();
                                               })));
}

void HallDishWashing::onTouchBrush(TouchType type) {
    if (!seatDish() || room_.guideType() != kGuideBrush) return;
    if (type == TouchType::BEGAN) {
        room_.cancelGuide();
        brush_->stopAllActions();
        snack::moveUnderFinger(brush_, brush_->getTouchBeganPosition());
        SoundManage::instance()->playSound(RES_SOUND_BUTTON);
    } else if (type == TouchType::MOVED) {
        room_.cancelGuide();
        snack::moveUnderFinger(brush_, brush_->getTouchMovePosition());
        checkBrush();
    } else {
        room_.form->restoreWidgetPosition(brush_, kReturn);
        room_.form->delayExecute(brush_, kHintAgain, [this] {
            if (room_.guideType() == kGuideBrush) room_.showGuide();
        });
    }
}

void HallDishWashing::checkBrush() {
    engine::Node* stain = seatPart("Panel_Item_Water");
    if (!stain || !GTools::toWorldRect(dish_).containsPoint(GTools::toWorldPoint(brush_))) return;
    const int opacity = stain->getOpacity();
    stain->setOpacity(static_cast<uint8_t>(opacity < kStainStep + 1 ? 0 : opacity - kStainStep));
    if (!scrubSoundLocked_) {
        scrubSoundLocked_ = true;
        SoundManage::instance()->playSound(RES_SOUND_SCRUB);
        room_.form->delayExecute(room_.form, kScrubSoundGap, [this] { scrubSoundLocked_ = false; });
    }
    if (stain->getOpacity() == 0) finishWashing();
}

// The stain is gone: the seat is clean and, once every customer of the day has checked out and
// no other dish waits for the sink or is on its way, the day can close.
void HallDishWashing::finishWashing() {
    brush_->setTouchEnabled(false);
    seatDish()->setVisible(false);
    if (engine::Node* stain = seatPart("Panel_Item_Water")) stain->setOpacity(255);
    room_.setGuideType(kGuideCustomers);
    seat_ = 0;
    room_.form->delayExecute(room_.form, kDoneDelay, [this] {
        brush_->setVisible(false);
        hideCleanDish();
        const engine::Size window = room_.form->getWindowSize();
        room_.form->addParticleOnNode(kParticleStepDone, room_.form,
                                      {window.width / 2, window.height / 2}, kDoneParticleZ);
        SoundManage::instance()->playSound(RES_SOUND_STEP_DONE);
        if (waiting_.empty() && washed_) washed_();
    });
}

// The hall stays dimmed when another checked-out seat waits for the sink.
void HallDishWashing::hideCleanDish() {
    if (waiting_.empty()) Form::hideSubWidgetByName(room_.root, "Panel_Shadow");
    dish_->setVisible(false);
    sink_->stopAllActions();
    sink_->runAction(engine::Sequence::create(
        engine::MoveBy::create(kSinkSlide, {-3 * room_.form->getWindowSize().width, 0}),
        engine::CallFunc::create([this] {
            busy_ = false;
            if (waiting_.empty()) return room_.showGuide();
            const int next = waiting_.front();
            waiting_.pop_front();
            if (!showCleanDish(next)) Form::hideSubWidgetByName(room_.root, "Panel_Shadow");
        })));
}

void HallDishWashing::showHint(int guideType) {
    UIGuideForm* guide = hallGuideForm();
    if (!guide || !seatDish()) return;
    // The player scrolled the dish out of the window: the room brings it back to be shown.
    const float x = GTools::toWorldPoint(seatDish()).x;
    if ((x < 0 || x > room_.form->getWindowSize().width) && room_.bringIntoView)
        room_.bringIntoView(seatDish());
    if (guideType == kGuideDish && dish_->isVisible() && !inSink_ && basin_)
        guide->showSlideGuide(GTools::toWorldPoint(dish_), {GTools::toWorldRect(basin_).getMidX(),
                                                            GTools::toWorldRect(basin_).getMidY()});
    else if (guideType == kGuideBrush && brush_->isVisible())
        guide->showRoll(GTools::toWorldPoint(brush_), GTools::toWorldPoint(dish_));
}
