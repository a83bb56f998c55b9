#include "stations/MakeSandwichBakeForm.h"

#include <string>

#include "bridge/SoundManage.h"
#include "engine/core/Actions.h"
#include "engine/ui/ImageView.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "stations/HintPoints.h"

using engine::Vec2;
using engine::ui::ImageView;
using engine::ui::Widget;

// In this pair and the two below, entry 0 is the untoasted picture and entry 1 the toasted one.
// initData loads entry 0, and the steps after the bake load entry 1.
const std::array<const char*, 2> MakeSandwichBakeForm::imgmashinebread{
    "imgs/snacks/sandwich/mianbao_shu_kaoqian.png", "imgs/snacks/sandwich/mianbao_shu_kaohou.png"};
const std::array<const char*, 2> MakeSandwichBakeForm::imgdishbread1{
    "imgs/snacks/sandwich/mianbao_panzili_kaoqian_2.png",
    "imgs/snacks/sandwich/mianbao_panzili_kaohou_2.png"};
const std::array<const char*, 2> MakeSandwichBakeForm::imgdishbread2{
    "imgs/snacks/sandwich/mianbao_panzili_kaoqian_1.png",
    "imgs/snacks/sandwich/mianbao_panzili_kaohou_1.png"};
const OvenTimer::Faces MakeSandwichBakeForm::imgface{"imgs/snacks/sandwich/biaoqing_1.png",
                                                     "imgs/snacks/sandwich/biaoqing_2.png",
                                                     "imgs/snacks/sandwich/biaoqing_3.png"};

namespace {
constexpr float kPlatesWait = 1, kPlatesGlide = 0.5f, kFirstTool = 1.5f;
constexpr float kSliceIn = 2.5f, kPopUp = 1.5f;
enum Guide { kGuideBreadIn = 1, kGuideSwitch = 2, kGuideBreadOut = 3 };

void play(int id) {
    SoundManage::instance()->playSound(id);
}
}  // namespace

bool MakeSandwichBakeForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    toaster_ = need("Panel_Mashine");
    catch_ = need(toaster_, "Panel_Collision_Mashine");
    switch_ = need(toaster_, "Img_Part8_0");
    lamp_ = need(toaster_, "Img_Part8");
    carried_ = ownSizeImage(need("Img_MoveBread"));
    plateRow_ = need("Panel_Bread");
    for (int k = 1; k <= 2; ++k) {
        const std::string n = std::to_string(k);
        ImageView* slice = ownSizeImage(need(toaster_, k == 1 ? "Img_Part4" : "Img_Part5"));
        slices_[k - 1] = slice;
        slots_[k - 1] = need(toaster_, "Panel_Pot" + n);
        Plate& plate = plates_[k - 1];
        plate.panel = need(plateRow_, "Panel_Bread" + n);
        plate.shadow = need(plate.panel, "Img_BreadSd" + n);
        plate.slice = ownSizeImage(need(plate.panel, "Img_Bread" + n));
        // Later code uses these four without a null check, so a layout lacking one is refused
        // here. The shadow may be missing; its uses are checked.
        if (!slice || !slots_[k - 1] || !plate.panel || !plate.slice) return false;
        slice->setTag(k);
        // A slice in the toaster answers to touch only once carrySlice has made it the one to
        // take.
        slice->setTouchEnabled(false);
        slice->addTouchEventListener(
            [this](engine::Ref* s, TouchType t) { onTouchSliceCallBack(s, t); });
        plate.panel->setTag(k);
        setUpTool(plate.panel, false,
                  [this](engine::Ref* s, TouchType t) { onTouchPlateCallBack(s, t); });
    }
    // The lamp is left out of this test because each use of it checks for null.
    if (!toaster_ || !catch_ || !switch_ || !carried_ || !plateRow_) return false;
    if (!timer_.attach(this, root_, imgface, kMarkerHeight)) return false;
    setUpButton(switch_, false, [this] { onClickedSwitchCallBack(switch_); });
    initData();
    return true;
}

// The point where slice k rests on top of its slot. With the slot at y 100, height 200 and scale
// 0.5, it is y 200. Slices sink from here and rise back to it.
Vec2 MakeSandwichBakeForm::aboveSlot(int k) const {
    const Widget* slot = slots_[k - 1];
    return slot->getPosition() + Vec2(0, slot->getContentSize().height * slot->getScaleY());
}

void MakeSandwichBakeForm::initData() {
    stage_ = kSlice1In;
    for (int k = 1; k <= 2; ++k) {
        ImageView* slice = slices_[k - 1];
        slice->setVisible(false);
        slice->loadTexture(imgmashinebread[0]);
        slice->setPosition(aboveSlot(k));
        if (plates_[k - 1].shadow) plates_[k - 1].shadow->setVisible(true);
    }
    timer_.reset();
    plates_[0].slice->loadTexture(imgdishbread1[0]);
    plates_[1].slice->loadTexture(imgdishbread2[0]);
    // Must come before the row is moved away, since this is the position it later glides back to.
    setHomePosition(plateRow_);
    plateRow_->setPositionX(getWindowSize().width * 1.5f);
    if (lamp_) lamp_->setVisible(false);
    carried_->setVisible(false);
    guideState_ = kGuideBreadIn;
    runAfter(this, kPlatesWait, [this] { restoreWidgetPosition(plateRow_, kPlatesGlide); });
    // The row starts after 1 s and glides for 0.5 s, so it has just arrived when plate 1 becomes
    // draggable at 1.5 s. Plate 2 stays off until slice 1 is down.
    runAfter(this, kFirstTool, [this] {
        plates_[0].panel->setTouchEnabled(true);
        plates_[1].panel->setTouchEnabled(false);
        showGuide();
    });
}

// ---------------------------------------------------------------- bread in

void MakeSandwichBakeForm::onTouchPlateCallBack(engine::Ref* sender, TouchType type) {
    const int k = sender == plates_[0].panel ? 1 : 2;
    // putIn changes the stage in the middle of a drag, so this also drops the rest of that
    // gesture.
    if (stage_ != k - 1) return;  // plate 1 in stage 0, plate 2 in stage 1
    Plate& plate = plates_[k - 1];
    dragTool(plate.panel, type);
    if (type == TouchType::BEGAN && plate.shadow) plate.shadow->setVisible(false);
    if (type == TouchType::MOVED) checkCollision();
    if (!isRelease(type)) return;
    Widget* shadow = plate.shadow;
    // The shadow comes back after the same time that a tool is given to return to its place.
    runAfter(this, kToolReturn, [this, shadow] {
        if (shadow) shadow->setVisible(true);
        showGuide();
    });
}

void MakeSandwichBakeForm::checkCollision() {
    if (stage_ == kSlice1In || stage_ == kSlice2In) {
        // The first two stages are 0 and 1, so adding 1 gives the plate number.
        const int k = stage_ + 1;
        if (hits(plates_[k - 1].panel, catch_)) putIn(k);
        return;
    }
    // From here on only the carried image can hit a plate, and only while a finger holds it or it
    // glides back; otherwise it waits hidden.
    if (!carried_->isVisible()) return;
    // The return is needed: outOnPlate(2) moves on to kSlice1Out, and the next line would then
    // test slice 1 within the same move.
    if (stage_ == kSlice2Out && hits(carried_, plates_[1].panel)) return outOnPlate(2);
    if (stage_ == kSlice1Out && hits(carried_, plates_[0].panel)) outOnPlate(1);
}

void MakeSandwichBakeForm::putIn(int k) {
    // Slice 1 leads to stage 1, kSlice2In, and slice 2 to stage 2, kToasting. Set before the slice
    // starts to sink, so further moves cannot put it in twice.
    stage_ = k;
    Widget* panel = plates_[k - 1].panel;
    panel->setVisible(false);
    panel->setTouchEnabled(false);
    restoreWidgetPosition(panel, kToolReturn);
    play(RES_SOUND_BREAD);
    ImageView* slice = slices_[k - 1];
    slice->setVisible(true);
    // The next step opens only when the slice has sunk, after 2.5 s: plate 2 after the first
    // slice, the switch after the second.
    slice->runAction(
        engine::Sequence::create(engine::MoveTo::create(kSliceIn, slots_[k - 1]->getPosition()),
                                 engine::CallFunc::create([this, k] {
                                     if (k == 1) {
                                         plates_[1].panel->setTouchEnabled(true);
                                     } else {
                                         switch_->setTouchEnabled(true);
                                         guideState_ = kGuideSwitch;
                                     }
                                     showGuide();
                                 })));
}

// ---------------------------------------------------------------- toasting

void MakeSandwichBakeForm::onClickedSwitchCallBack(engine::Ref*) {
    // The stage is already kToasting while slice 2 sinks and stays so through the bake, so the
    // timer is asked as well, to keep a second click from restarting it.
    if (stage_ != kToasting || timer_.isBaking()) return;
    cancelGuide();
    play(RES_SOUND_SWITCH);
    if (lamp_) lamp_->setVisible(true);
    switch_->setTouchEnabled(false);
    timer_.start(
        kToastWaitFrom, kToastWaitSpan, [this] { toasted(); }, [this] { popUp(); });
}

void MakeSandwichBakeForm::toasted() {
    // Only the slices in the toaster change now. The plates are hidden and get their toasted
    // pictures later, each before it is shown again.
    for (ImageView* slice : slices_) slice->loadTexture(imgmashinebread[1]);
}

// The toast jumps up; slice 2 is the one to take first.
void MakeSandwichBakeForm::popUp() {
    if (lamp_) lamp_->setVisible(false);
    for (int k = 1; k <= 2; ++k) {
        slices_[k - 1]->runAction(engine::Sequence::create(
            engine::MoveTo::create(kPopUp, aboveSlot(k)), engine::CallFunc::create([this, k] {
                // Both slices rise for the same time. The first only makes the sound; the second
                // moves the station on, so that happens once.
                if (k == 1) return play(RES_SOUND_TOAST_POP);
                stage_ = kSlice2Out;
                carrySlice(2);
                plates_[1].slice->loadTexture(imgdishbread2[1]);
                guideState_ = kGuideBreadOut;
                showGuide();
            })));
    }
}

// ---------------------------------------------------------------- bread out

// The carried slice stands in for slice k: it waits over it, hidden, and follows the finger.
void MakeSandwichBakeForm::carrySlice(int k) {
    ImageView* slice = slices_[k - 1];
    carried_->setTag(k);
    // A glide home left from the last release would pull the image away from its new place.
    carried_->stopAllActions();
    // The slice and the carried image have different parents, so the point goes through world
    // space. It is raised by half the image's scaled height: 120 at scale 1 raises it by 60.
    carried_->setPosition(carried_->getParent()->convertToNodeSpace(
        GTools::toWorldPoint(slice) +
        Vec2(0, carried_->getContentSize().height * 0.5f * carried_->getScaleY())));
    // Set after the move, so that letting go sends the image back over this slice and not to the
    // previous one.
    setHomePosition(carried_);
    slice->setTouchEnabled(true);
}

// Gives 0 outside the two stages in which toast is taken out, and callers must test for that
// before using k - 1 as an index.
int MakeSandwichBakeForm::carriedSlice() const {
    if (stage_ == kSlice2Out) return 2;
    if (stage_ == kSlice1Out) return 1;
    return 0;
}

void MakeSandwichBakeForm::onTouchSliceCallBack(engine::Ref* sender, TouchType type) {
    const int k = carriedSlice();
    ImageView* slice = k ? slices_[k - 1] : nullptr;
    // Once slice 2 is on its plate the carried slice is number 1, so what remains of the old
    // gesture on slice 2 ends here.
    if (!slice || sender != slice) return;
    engine::Node* space = carried_->getParent();
    switch (type) {
        case TouchType::BEGAN:
            cancelGuide();
            carried_->stopAllActions();
            carried_->setPosition(space->convertToNodeSpace(slice->getTouchBeganPosition()));
            // Made transparent and not invisible, because the slice is still the widget that
            // receives the touch; the carried image is only moved along.
            slice->setOpacity(0);
            carried_->setVisible(true);
            play(RES_SOUND_BUTTON);
            break;
        case TouchType::MOVED:
            cancelGuide();
            carried_->setPosition(space->convertToNodeSpace(slice->getTouchMovePosition()));
            checkCollision();
            break;
        case TouchType::ENDED:
        case TouchType::CANCELED:
            // Let go away from its plate: the slice is back in the toaster a moment later.
            restoreWidgetPosition(carried_, kToolReturn);
            // Waits as long as the glide takes, so the slice reappears just when the carried image
            // is back over it.
            runAfter(this, kToolReturn, [this, slice] {
                carried_->setVisible(false);
                slice->setOpacity(255);
                showGuide();
            });
            break;
    }
}

void MakeSandwichBakeForm::outOnPlate(int k) {
    // Advanced first, so that a further move in the same drag no longer matches this slice.
    stage_ = k == 2 ? kSlice1Out : kDone;
    Plate& plate = plates_[k - 1];
    plate.panel->setVisible(true);
    if (plate.shadow) plate.shadow->setVisible(true);
    carried_->setVisible(false);
    slices_[k - 1]->setTouchEnabled(false);
    slices_[k - 1]->setVisible(false);
    play(RES_SOUND_ITEM_DONE);
    if (k == 1) return finishMiddleStep(kParticleAllDone, kDoneParticleZ);
    // Reached only for slice 2. The carried image passes on to slice 1, and plate 1 gets its
    // toasted picture while it is still hidden.
    carrySlice(1);
    plates_[0].slice->loadTexture(imgdishbread1[1]);
    showGuide();
}

// ---------------------------------------------------------------- guide

void MakeSandwichBakeForm::onScheduleGuide(float) {
    UIGuideForm* overlay = guide();
    if (!overlay) return;
    // The hand starts on the slice whose turn it is: plate 1's, then plate 2's into the toaster;
    // the toast back out in the other order, each onto its own plate.
    switch (guideState_) {
        case kGuideBreadIn:
            if (stage_ != kSlice1In && stage_ != kSlice2In) return;
            return overlay->showSlideGuide(snack::middleOf(plates_[stage_].panel),
                                           snack::middleOf(catch_));
        case kGuideSwitch:
            return overlay->showClick(GTools::toWorldPoint(switch_));
        case kGuideBreadOut: {
            if (stage_ != kSlice2Out && stage_ != kSlice1Out) return;
            const int k = stage_ == kSlice2Out ? 2 : 1;
            return overlay->showSlideGuide(snack::middleOf(slices_[k - 1]),
                                           snack::middleOf(plates_[k - 1].panel));
        }
        default:
            return;
    }
}
