// The banner timing: the pause chosen after each refresh, the show/hide loop and the saved values.
#include "hall/BannerCycle.h"

#include "bridge/QuillSDK.h"
#include "data/SaveManage.h"
#include "engine/core/Actions.h"
#include "engine/ui/Widget.h"

namespace snack {
namespace {

bool readClosed() {
    return SaveManage::instance()->getIntSave(SAVE_ID_BOOL_IS_CLOSE_BANNER, 0) != 0;
}

void writeClosed(bool closed) {
    SaveManage::instance()->setIntSave(SAVE_ID_BOOL_IS_CLOSE_BANNER, closed ? 1 : 0);
}

// Shows the banner only when it was put away: showing it makes the game post a refresh of its
// own, which must find the flag already cleared.
void showBanner() {
    if (!readClosed()) return;
    writeClosed(false);
    QuillSDK::instance()->showAD(BannerCycle::kBannerAd);
}

void hideBanner() {
    QuillSDK::instance()->hideAD(BannerCycle::kBannerAd);
    writeClosed(true);
}

engine::Action* makeLoop() {
    auto* loop = engine::RepeatForever::create(engine::Sequence::create(
        {engine::CallFunc::create(showBanner), engine::DelayTime::create(BannerCycle::kShown),
         engine::CallFunc::create(hideBanner), engine::DelayTime::create(BannerCycle::kHidden)}));
    loop->setTag(BannerCycle::kCycleTag);
    return loop;
}

}  // namespace

std::optional<float> BannerCycle::pauseAfter(int touches, bool paused) {
    if (touches >= kGiveUpTouches) return std::nullopt;
    if (!paused) return 0.0f;
    if (touches == 1) return kFirstPause;
    if (touches == 2) return kSecondPause;
    return 0.0f;
}

bool BannerCycle::isClosed() const {
    return readClosed();
}

void BannerCycle::refresh(const BannerNotice& report, engine::ui::Widget* wait,
                          engine::ui::Widget* cycle) const {
    SaveManage* save = SaveManage::instance();
    int touches = save->getIntSave(SAVE_ID_INT_BANNER_TOUCH_COUNT, 0);
    const bool touched = report.touched();
    if (touched) {
        save->setIntSave(SAVE_ID_INT_BANNER_TOUCH_COUNT, ++touches);
        QuillSDK::instance()->hideAD(kBannerAd);
    }
    if (cycle) cycle->stopActionByTag(kCycleTag);
    if (wait) wait->stopAllActions();
    const bool paused = touched || isClosed();
    if (touched) writeClosed(true);
    if (const std::optional<float> pause = pauseAfter(touches, paused)) start(*pause, wait, cycle);
}

void BannerCycle::start(float delay, engine::ui::Widget* wait, engine::ui::Widget* cycle) const {
    if (!wait || !cycle) return;
    const Options options = options_;
    if (options.touchOffWhilePausing) wait->setTouchEnabled(false);
    wait->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create([wait, cycle, options] {
             if (options.touchOffWhilePausing) wait->setTouchEnabled(true);
             cycle->runAction(makeLoop());
         })}));
}

}  // namespace snack
