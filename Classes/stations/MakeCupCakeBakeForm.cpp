#include "stations/MakeCupCakeBakeForm.h"

#include "engine/ui/ImageView.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "stations/OvenDoor.h"

using engine::ui::Widget;

const std::array<const char*, 2> MakeCupCakeBakeForm::imgcake{
    "imgs/snacks/cupcake/dangaohe_yeti_3.png", "imgs/snacks/cupcake/dangaohe_yeti_4.png"};
const OvenTimer::Faces MakeCupCakeBakeForm::imgface_oven{
    "imgs/oven/biaoqing_1.png", "imgs/oven/biaoqing_2.png", "imgs/oven/biaoqing_3.png"};

namespace {
constexpr float kFirstGuide = 0.5f, kTouchRest = 0.5f;
enum Guide { kGuideCup = 1, kGuideSwitch = 2 };
}  // namespace

bool MakeCupCakeBakeForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    ovenBox_ = need("Panel_Mashine");
    ovenCatch_ = need(ovenBox_, "Panel_Collision");
    ovenCup_ = need(ovenBox_, "Panel_Cup_0");
    cup_ = need("Panel_Cup");
    switch_ = need(ovenBox_, "Img_Part8_0");
    // The timer's parts are looked for in the whole layout if the oven panel is missing. A failed
    // attach is the one missing part besides the layout that stops the form; the other widgets are
    // tested where they are used.
    if (!oven_.attach(this, ovenBox_ ? ovenBox_ : root_, imgface_oven)) return false;
    setUpTool(cup_, true, [this](engine::Ref* s, TouchType t) { onTouchCupCallBack(s, t); });
    setUpButton(switch_, false, [this] { onClickedSwitchCallBack(switch_); });
    initData();
    return true;
}

engine::ui::ImageView* MakeCupCakeBakeForm::batterPicture(bool inOven) const {
    return findWidget<engine::ui::ImageView>(inOven ? ovenCup_ : cup_, "Img_Part4");
}

// Changes both cups, so the picture is right whichever is visible. The entry is not checked and
// must be 0, before baking, or 1, after it.
void MakeCupCakeBakeForm::showCake(int entry) {
    for (bool inOven : {false, true}) {
        if (engine::ui::ImageView* picture = batterPicture(inOven))
            picture->loadTexture(imgcake[static_cast<size_t>(entry)]);
    }
}

void MakeCupCakeBakeForm::initData() {
    if (ovenCup_) ovenCup_->setVisible(false);
    snack::oven::showOpen(ovenBox_);
    guideState_ = kGuideCup;
    oven_.reset();
    showCake(0);
    showGuideAfter(kFirstGuide);
}

// ---------------------------------------------------------------- into the oven

void MakeCupCakeBakeForm::onTouchCupCallBack(engine::Ref*, TouchType type) {
    if (cupIn_ || !cup_) return;
    dragTool(cup_, type);
    // Returning here skips the release handling, which would enable the cup again after putCupIn
    // has switched it off.
    if (type == TouchType::MOVED && hits(cup_, ovenCatch_)) return putCupIn();
    if (!isRelease(type)) return;
    showGuideAfter(kGuideRearm);
    delayEnableWidget(cup_, kTouchRest);
}

void MakeCupCakeBakeForm::putCupIn() {
    cupIn_ = true;
    cancelGuide();
    cup_->setVisible(false);
    cup_->setTouchEnabled(false);
    restoreWidgetPosition(cup_, kToolReturn);
    if (ovenCup_) ovenCup_->setVisible(true);
    guideState_ = kGuideSwitch;
    snack::oven::shutDoor(this, ovenBox_, switch_, [this] {
        if (!baking_) showGuide();
    });
}

// ---------------------------------------------------------------- baking

void MakeCupCakeBakeForm::onClickedSwitchCallBack(engine::Ref*) {
    if (!switch_ || baking_) return;
    cancelGuide();
    snack::oven::switchOn(ovenBox_, switch_);
    baking_ = true;
    oven_.start(
        kBakeWaitFrom, kBakeWaitSpan, [this] { showCake(1); }, [this] { bakeDone(); });
}

void MakeCupCakeBakeForm::bakeDone() {
    snack::oven::switchOff(ovenBox_);
    finishMiddleStep(kParticleAllDone, kDoneParticleZ);
}

// ---------------------------------------------------------------- guide

void MakeCupCakeBakeForm::onScheduleGuide(float) {
    UIGuideForm* overlay = guide();
    if (!overlay || baking_) return;  // nothing to show while it bakes
    if (guideState_ == kGuideCup && cup_ && ovenCatch_) {
        overlay->showSlideGuide(GTools::toWorldPoint(cup_), GTools::toWorldPoint(ovenCatch_));
    } else if (guideState_ == kGuideSwitch && switch_) {
        overlay->showClick(GTools::toWorldPoint(switch_));
    }
}
