// The title's banner timing, the same as the menu bar's: a banner shown 25 s of every 30, with a
// longer pause after each touch on it and none at all after the third.
#include "bridge/QuillSDK.h"
#include "data/SaveManage.h"
#include "engine/core/Actions.h"
#include "hall/HomeForm.h"

namespace {
constexpr int kBannerCycleTag = 101;
constexpr float kShown = 25.0f, kHidden = 5.0f;
constexpr float kFirstPause = 60.0f, kSecondPause = 120.0f;
constexpr int kGiveUpTouches = 3;

bool bannerClosed() {
    return SaveManage::instance()->getIntSave(SAVE_ID_BOOL_IS_CLOSE_BANNER, 0) != 0;
}
void setBannerClosed(bool closed) {
    SaveManage::instance()->setIntSave(SAVE_ID_BOOL_IS_CLOSE_BANNER, closed ? 1 : 0);
}
}  // namespace

void HomeForm::onADFresh(const std::any& object) {
    SaveManage* save = SaveManage::instance();
    int touches = save->getIntSave(SAVE_ID_INT_BANNER_TOUCH_COUNT, 0);
    const int* report = std::any_cast<int>(&object);
    const bool touched = report && *report >= 1;
    if (touched) {
        save->setIntSave(SAVE_ID_INT_BANNER_TOUCH_COUNT, ++touches);
        QuillSDK::instance()->hideAD(kBannerAd);
    }
    if (engine::ui::Widget* cycle = widget("Panel_Action2"))
        cycle->stopActionByTag(kBannerCycleTag);
    if (engine::ui::Widget* wait = widget("Panel_Action1")) wait->stopAllActions();
    const bool pause = touched || bannerClosed();
    if (touched) setBannerClosed(true);
    if (touches >= kGiveUpTouches) return;
    float delay = 0;
    if (touches == 1 && pause) delay = kFirstPause;
    if (touches == 2 && pause) delay = kSecondPause;
    startBannerCycle(delay);
}

void HomeForm::startBannerCycle(float delay) {
    engine::ui::Widget* wait = widget("Panel_Action1");
    engine::ui::Widget* cycle = widget("Panel_Action2");
    if (!wait || !cycle) return;
    auto show = [] {
        if (!bannerClosed()) return;
        setBannerClosed(false);
        QuillSDK::instance()->showAD(kBannerAd);
    };
    auto hide = [] {
        QuillSDK::instance()->hideAD(kBannerAd);
        setBannerClosed(true);
    };
    delayExecute(wait, delay, [cycle, show, hide] {
        auto* loop = engine::RepeatForever::create(engine::Sequence::create(
            {engine::CallFunc::create(show), engine::DelayTime::create(kShown),
             engine::CallFunc::create(hide), engine::DelayTime::create(kHidden)}));
        loop->setTag(kBannerCycleTag);
        cycle->runAction(loop);
    });
}
