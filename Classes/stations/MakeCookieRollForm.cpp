#include "stations/MakeCookieRollForm.h"

#include <algorithm>
#include <string>

#include "Entity/ConfigRecords.h"
#include "Entity/ItemList.h"
#include "bridge/SoundManage.h"
#include "engine/core/Actions.h"
#include "engine/ui/ImageView.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "stations/FQListItem.h"
#include "stations/FQListView.h"

using engine::Vec2;
using engine::ui::ImageView;
using engine::ui::Widget;

const std::array<const char*, 7> MakeCookieRollForm::ani_name_roll{
    "idle0", "animation1", "animation2", "animation3", "animation4", "animation5", "idle1"};

namespace {
constexpr float kFirstTouch = 0.5f, kTouchRest = 0.5f, kStrokeRearm = 1.5f;
constexpr float kPinLeaveWait = 0.2f, kPinLeave = 1.0f, kPickGuide = 2.5f;
constexpr float kCutterTrip = 0.5f, kCutSound = 0.5f, kDrop = 0.5f;
constexpr float kDropHeight = 200;  // the dropping cutters wait this far above their places
const Vec2 kListHint{-80, 100};
enum Guide { kGuideRoll = 1, kGuidePick = 2, kGuideCut = 3 };
// Pictures of a shape: 1 the cutter, 4 the shape cut out of the dough.
enum ShapePicture { kCutterPic = 1, kCutOutPic = 4 };

const Decoration* shapeOf(int id) {
    return ItemList::getInstance()->getDecorationByTypeAndIndex(EDecorateType_CookieShape, id - 1);
}

void showShapePicture(ImageView* image, const Decoration* shape, size_t picture) {
    if (image && shape && shape->pics.size() > picture) image->loadTexture(shape->pics[picture]);
}
}  // namespace

bool MakeCookieRollForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    dough_ = need("Panel_PuffPaste");
    doughCatch_ = need(dough_, "Panel_Collision");
    seal_ = need(dough_, "Panel_Seal");
    pin_ = need("Panel_Roll");
    pinShadow_ = need(pin_, "Img_Part1");
    cutter_ = need("Panel_Model");
    cutterShadow_ = ownSizeImage(need(cutter_, "Img_Part1"));
    cutterPicture_ = ownSizeImage(need(cutter_, "Img_Part2"));
    for (size_t n = 1; n <= cutOuts_.size(); ++n) {
        const std::string place = "Img_Seal" + std::to_string(n);
        cutOuts_[n - 1] = ownSizeImage(need(seal_, place));
        dropCutters_[n - 1] = ownSizeImage(need(seal_, place + "_0"));
    }
    if (!dough_ || !doughCatch_ || !seal_ || !pin_ || !cutter_ || !cutterPicture_) return false;
    if (std::find(cutOuts_.begin(), cutOuts_.end(), nullptr) != cutOuts_.end() ||
        std::find(dropCutters_.begin(), dropCutters_.end(), nullptr) != dropCutters_.end())
        return false;
    for (size_t slot = 0; slot < cutOuts_.size(); ++slot) {
        cutOuts_[slot]->setVisible(false);
        ImageView* drop = dropCutters_[slot];
        drop->setVisible(false);
        // Gliding home from up here is the cutter's drop onto the dough.
        setHomePosition(drop);
        drop->setPositionY(drop->getPositionY() + kDropHeight);
    }
    rolling_ = runTimeline(dough_->findDescendantByName("FileNode_1"), kDoughLayout);
    if (rolling_) {
        rolling_->play(ani_name_roll[0], false);
        for (int step = 1; step <= kStrokes; ++step) {
            rolling_->setAnimationEndCallFunc(ani_name_roll[static_cast<size_t>(step)], [this] {
                if (rollStep_ >= 1 && rollStep_ <= kStrokes) finishRollAniCallBack();
            });
        }
    }
    setUpTool(pin_, false, [this](engine::Ref* s, TouchType t) { onTouchRollCallBack(s, t); });
    setUpTool(cutter_, false, [this](engine::Ref* s, TouchType t) { onTouchModelCallBack(s, t); });
    cutter_->setPosition(awayOf(cutter_));
    initData();
    return true;
}

void MakeCookieRollForm::initData() {
    addIngredientList(EDecorateType_CookieShape);
    guideState_ = kGuideRoll;
    runAfter(this, kFirstTouch, [this] {
        pin_->setTouchEnabled(true);
        showGuide();
    });
}

Vec2 MakeCookieRollForm::awayOf(const engine::Node* node) const {
    return {getWindowSize().width * 1.5f, node->getPositionY()};
}

// ---------------------------------------------------------------- rolling

void MakeCookieRollForm::onTouchRollCallBack(engine::Ref*, TouchType type) {
    if (phase_ != kRolling) return;
    dragTool(pin_, type);
    if (type == TouchType::BEGAN && pinShadow_) pinShadow_->setVisible(false);
    if (type == TouchType::MOVED) checkCollision();
    if (!isRelease(type)) return;
    delayEnableWidget(pin_, kTouchRest);
    runAfter(this, kToolReturn, [this] {
        // A stroke that began meanwhile shows the pin itself when it ends.
        if (busy_) return;
        if (pinShadow_) pinShadow_->setVisible(true);
        showGuide();
    });
}

void MakeCookieRollForm::checkCollision() {
    if (phase_ == kRolling) {
        // One stroke at a time: the pin is in the dough until its animation ends.
        if (!busy_ && hits(pin_, doughCatch_)) startStroke();
        return;
    }
    if (cutter_->isVisible() && hits(cutter_, seal_)) cut();
}

void MakeCookieRollForm::startStroke() {
    busy_ = true;
    // Touch off ends the drag here: the finger hears nothing more, there is no release.
    pin_->setTouchEnabled(false);
    pin_->stopAllActions();
    pin_->setPosition(pin_->getParent()->convertToNodeSpace(GTools::toWorldPoint(doughCatch_)));
    pin_->setVisible(false);
    SoundManage::instance()->playSound(RES_SOUND_ROLLING_PIN);
    const char* stroke = ani_name_roll[static_cast<size_t>(rollStep_)];
    if (!rolling_ || !rolling_->play(stroke, false)) finishRollAniCallBack();
}

void MakeCookieRollForm::finishRollAniCallBack() {
    cancelGuide();
    pin_->setVisible(true);
    restoreWidgetPosition(pin_, kToolReturn);
    if (!busy_) return;
    runAfter(this, kToolReturn, [this] {
        if (pinShadow_) pinShadow_->setVisible(true);
        busy_ = false;
        if (rollStep_ < kStrokes) {
            pin_->setTouchEnabled(true);
            showGuideAfter(kStrokeRearm);
        } else {
            endRolling();
        }
        rollStep_ = std::min(rollStep_ + 1, kStrokes);
    });
}

// The fifth stroke is done: the pin leaves the desk for good, and once it is gone the cutters
// come in and the cutting begins.
void MakeCookieRollForm::endRolling() {
    cancelGuide();
    pin_->setTouchEnabled(false);
    if (rolling_) rolling_->play(ani_name_roll[6], false);
    pin_->runAction(engine::Sequence::create({engine::DelayTime::create(kPinLeaveWait),
                                              engine::MoveTo::create(kPinLeave, awayOf(pin_)),
                                              engine::CallFunc::create([this] {
                                                  guideState_ = kGuidePick;
                                                  if (list_) list_->showAni();
                                                  busy_ = false;
                                                  phase_ = kCutting;
                                                  showGuideAfter(kPickGuide);
                                              })}));
}

// ---------------------------------------------------------------- picking a cutter

void MakeCookieRollForm::onSelectedItem(FQListItem* item) {
    cancelGuide();
    if (!item) {
        cutter_->setVisible(false);
        cutter_->setPosition(awayOf(cutter_));
        return;
    }
    const Decoration* shape = shapeOf(item->getFId());
    if (!shape || shape->id == chosenShape_) return;
    cutter_->setVisible(true);
    cutter_->stopAllActions();
    cutter_->setTouchEnabled(false);
    if (list_) list_->setItemsClickEnabled(false);
    const int previous = chosenShape_;
    chosenShape_ = shape->id;
    const int id = shape->id;
    const Vec2 home = getHomePosition(cutter_);
    if (previous < 1) {
        // The first cutter of this cookie comes in from the right with its shape.
        cutter_->setPosition(awayOf(cutter_));
        showCutterShape(id);
        cutter_->runAction(
            engine::Sequence::create(engine::MoveTo::create(kCutterTrip, home),
                                     engine::CallFunc::create([this] { cutterReady(); })));
        return;
    }
    // Another shape: the cutter goes out, changes and comes back.
    cutter_->runAction(
        engine::Sequence::create({engine::MoveTo::create(kCutterTrip, awayOf(cutter_)),
                                  engine::CallFunc::create([this, id] { showCutterShape(id); }),
                                  engine::MoveTo::create(kCutterTrip, home),
                                  engine::CallFunc::create([this] { cutterReady(); })}));
}

void MakeCookieRollForm::showCutterShape(int shapeId) {
    const Decoration* shape = shapeOf(shapeId);
    showShapePicture(cutterShadow_, shape, kCutterPic);
    showShapePicture(cutterPicture_, shape, kCutterPic);
}

void MakeCookieRollForm::cutterReady() {
    cutter_->setTouchEnabled(true);
    if (list_) list_->setItemsClickEnabled(true);
    guideState_ = kGuideCut;
    showGuide();
}

// ---------------------------------------------------------------- cutting

void MakeCookieRollForm::onTouchModelCallBack(engine::Ref*, TouchType type) {
    if (phase_ != kCutting) return;
    dragTool(cutter_, type);
    if (type == TouchType::BEGAN && cutterShadow_) cutterShadow_->setVisible(false);
    if (type == TouchType::MOVED) checkCollision();
    if (!isRelease(type)) return;
    runAfter(this, kToolReturn, [this] {
        if (cutterShadow_) cutterShadow_->setVisible(true);
        showGuide();
    });
    delayEnableWidget(cutter_, kTouchRest);
}

void MakeCookieRollForm::cut() {
    busy_ = true;
    cutter_->setTouchEnabled(false);
    cutter_->setVisible(false);
    restoreWidgetPosition(cutter_, kToolReturn);
    runAfter(this, kCutSound, [] { SoundManage::instance()->playSound(RES_SOUND_CUTTER); });
    guideState_ = kGuidePick;
    showSealAni();
}

void MakeCookieRollForm::showSealAni() {
    if (chosenShape_ < 1 || slot_ >= kCuts) return;
    if (list_) list_->setItemsClickEnabled(false);
    const Decoration* shape = shapeOf(chosenShape_);
    if (!shape) return;
    cuts_.push_back(CookieData{shape->id});
    const auto slot = static_cast<size_t>(slot_);
    ImageView* place = cutOuts_[slot];
    ImageView* drop = dropCutters_[slot];
    showShapePicture(place, shape, kCutOutPic);
    showShapePicture(drop, shape, kCutterPic);
    drop->setVisible(true);
    restoreWidgetPosition(drop, kDrop);
    runAfter(this, kDrop, [this, place, drop] {
        drop->setVisible(false);
        place->setVisible(true);
        chosenShape_ = 0;
        if (slot_ < kCuts - 1) {
            ++slot_;
            onSelectedItem(nullptr);
            showSelected(nullptr);
            if (list_) list_->setItemsClickEnabled(true);
            showGuide();
            return;
        }
        // The fourth cookie is cut: the job gets the four shapes, in cutting order.
        showSelected(nullptr);
        Player::getInstance()->setCookDatas(cuts_);
        finishMiddleStep(kParticleAllDone, kDoneParticleZ);
    });
}

// ---------------------------------------------------------------- guide

Vec2 MakeCookieRollForm::doughHintPoint() const {
    return GTools::toWorldPoint(dough_) +
           Vec2{0, dough_->getContentSize().height * 0.5f * dough_->getScaleY()};
}

void MakeCookieRollForm::onScheduleGuide(float) {
    UIGuideForm* overlay = guide();
    if (!overlay) return;
    switch (guideState_) {
        case kGuideRoll:
            return overlay->showSlideGuide(GTools::toWorldPoint(pin_), doughHintPoint());
        case kGuidePick:
            if (list_) overlay->showClick(GTools::toWorldPoint(list_) + kListHint);
            return;
        case kGuideCut:
            return overlay->showSlideGuide(GTools::toWorldPoint(cutter_), doughHintPoint());
        default:
            return;
    }
}
