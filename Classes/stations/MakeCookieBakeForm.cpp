#include "stations/MakeCookieBakeForm.h"

#include "Entity/ConfigRecords.h"
#include "Entity/ItemList.h"
#include "engine/ui/ImageView.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "stations/OvenDoor.h"

using engine::ui::ImageView;
using engine::ui::Widget;

const OvenTimer::Faces MakeCookieBakeForm::imgface_oven_cookie{
    "imgs/oven/biaoqing_1.png", "imgs/oven/biaoqing_2.png", "imgs/oven/biaoqing_3.png"};

namespace {
constexpr float kTrayArrive = 1.0f, kTouchRest = 0.5f;
enum Guide { kGuideTray = 1, kGuideSwitch = 2 };
}  // namespace

bool MakeCookieBakeForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    ovenBox_ = need("Panel_Mashine");
    ovenCatch_ = need(ovenBox_, "Panel_Collision");
    ovenTray_ = need(ovenBox_, "Panel_Dish_0");
    tray_ = need("Panel_Dish");
    switch_ = need(ovenBox_, "Img_Part8_0");
    if (!ovenBox_ || !ovenTray_ || !tray_) return false;
    if (!oven_.attach(this, ovenBox_, imgface_oven_cookie)) return false;
    trayCookies_ = cookiesOf(need(tray_, "Panel_Cookie"));
    ovenCookies_ = cookiesOf(need(ovenTray_, "Panel_Cookie"));
    setUpTool(tray_, false, [this](engine::Ref* s, TouchType t) { onTouchDishCallBack(s, t); });
    setUpButton(switch_, false, [this] { onClickedTurnOnOffCallBack(switch_); });
    initData();
    return true;
}

// The first four children of a tray's cookie panel, in child order, keeping their pictures' size.
MakeCookieBakeForm::Cookies MakeCookieBakeForm::cookiesOf(engine::Node* panel) {
    Cookies cookies{};
    if (!panel) return cookies;
    const auto& children = panel->getChildren();
    for (size_t k = 0; k < cookies.size() && k < children.size(); ++k) {
        cookies[k] = ownSizeImage(dynamic_cast<Widget*>(children[k].get()));
    }
    return cookies;
}

void MakeCookieBakeForm::initData() {
    snack::oven::showOpen(ovenBox_);
    ovenTray_->setVisible(false);
    resetBake();
    tray_->setPositionX(getWindowSize().width * 1.5f);
    restoreWidgetPosition(tray_, kTrayArrive);
    guideState_ = kGuideTray;
    runAfter(this, kTrayArrive, [this] {
        tray_->setTouchEnabled(true);
        showGuide();
    });
}

void MakeCookieBakeForm::resetBake() {
    oven_.reset();
    showCookies(kRawPic);
}

// Cookie k shows that picture of the job's shape k on both trays; a cookie the job does not hold
// (or whose shape is unknown) is not on the trays.
void MakeCookieBakeForm::showCookies(size_t picture) {
    const std::vector<CookieData>& job = Player::getInstance()->cookDatas;
    for (size_t k = 0; k < static_cast<size_t>(kCookies); ++k) {
        const Decoration* shape = k < job.size()
                                      ? ItemList::getInstance()->getDecorationByTypeAndIndex(
                                            EDecorateType_CookieShape, job[k].shape - 1)
                                      : nullptr;
        const bool shown = shape && shape->pics.size() > picture;
        for (ImageView* image : {trayCookies_[k], ovenCookies_[k]}) {
            if (!image) continue;
            if (shown) image->loadTexture(shape->pics[picture]);
            image->setVisible(shown);
        }
    }
}

// ---------------------------------------------------------------- into the oven

void MakeCookieBakeForm::onTouchDishCallBack(engine::Ref*, TouchType type) {
    if (trayIn_) return;
    dragTool(tray_, type);
    if (type == TouchType::MOVED && hits(tray_, ovenCatch_)) return putTrayIn();
    if (!isRelease(type)) return;
    showGuideAfter(kGuideRearm);
    delayEnableWidget(tray_, kTouchRest);
}

void MakeCookieBakeForm::putTrayIn() {
    trayIn_ = true;
    cancelGuide();
    tray_->setVisible(false);
    tray_->setTouchEnabled(false);
    restoreWidgetPosition(tray_, kToolReturn);
    ovenTray_->setVisible(true);
    guideState_ = kGuideSwitch;
    snack::oven::shutDoor(this, ovenBox_, switch_, [this] {
        if (!baking_) showGuide();
    });
}

// ---------------------------------------------------------------- baking

void MakeCookieBakeForm::onClickedTurnOnOffCallBack(engine::Ref*) {
    if (!switch_ || baking_) return;
    cancelGuide();
    snack::oven::switchOn(ovenBox_, switch_);
    baking_ = true;
    playBakingCake();
}

void MakeCookieBakeForm::playBakingCake() {
    resetBake();
    oven_.start(
        kBakeWaitFrom, kBakeWaitSpan, [this] { showCookies(kBakedPic); }, [this] { bakeDone(); });
}

void MakeCookieBakeForm::bakeDone() {
    snack::oven::switchOff(ovenBox_);
    finishLastStep(kParticleAllDone, kDoneParticleZ);
}

// ---------------------------------------------------------------- guide

void MakeCookieBakeForm::onScheduleGuide(float) {
    UIGuideForm* overlay = guide();
    if (!overlay || baking_) return;  // no hint once the oven is on
    if (guideState_ == kGuideTray && ovenCatch_) {
        overlay->showSlideGuide(GTools::toWorldPoint(tray_), GTools::toWorldPoint(ovenCatch_));
    } else if (guideState_ == kGuideSwitch && switch_) {
        overlay->showClick(GTools::toWorldPoint(switch_));
    }
}
