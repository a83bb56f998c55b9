#include "bridge/QuillSDK.h"

#include "Entity/ItemList.h"
#include "bridge/HostActivity.h"
#include "data/SaveManage.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "frame/GTools.h"
#include "frame/Notifications.h"

namespace {
constexpr int kMenuDotTimer = 8;
constexpr int kMenuDotDelaySeconds = 30;

snack::HostActivity& host() {
    return snack::HostActivity::current();
}
}  // namespace

const ItemList& QuillSDK::ads() const {
    return adTable_ ? *adTable_ : *ItemList::getInstance();
}

const AdItem* QuillSDK::adAt(int pos) const {
    return ads().getAdById(pos);
}

void QuillSDK::showAD(int pos) {
    const AdItem* ad = ads().getAdById(pos);
    if (!ad) return;
    switch (ad->type) {
        case AD_TYPE_VIDEO:
            engine::log("showAD___0(%s)", ad->posId.c_str());
            return host().showInspiration(ad->posId);
        case AD_TYPE_BANNER:
            snack::post(snack::BannerNotice{});
            return host().showBanner(ad->posId);
        case AD_TYPE_INTERSTITIAL:
            return host().showInterstitial(ad->posId);
        case AD_TYPE_TITAL:
            engine::log("showAD___0(%s)", ad->posId.c_str());
            return host().showTital(ad->posId);
        default:
            return;
    }
}

void QuillSDK::hideAD(int pos) {
    // The host is given the ad's type, not its placement, so two positions of the same type lead
    // to the same close call.
    if (const AdItem* ad = ads().getAdById(pos)) host().closeAd(ad->type);
}

bool QuillSDK::getIsShowInspiration(int pos) {
    const AdItem* ad = ads().getAdById(pos);
    // Positions of other types answer false without asking the host.
    if (!ad || ad->type != AD_TYPE_VIDEO) return false;
    return host().isHaveInspiration(ad->posId);
}

void QuillSDK::exitAD() {
    host().ExitAD();
}
void QuillSDK::share() {
    host().share();
}
void QuillSDK::shareToEmail(const std::string& path) {
    host().sendEmail(path);
}
std::string QuillSDK::getCaptureImgPath() {
    return host().getCaptureImgPath();
}
void QuillSDK::flushCapturePicture(const std::string& path) {
    host().flushCameraEnviroment(path);
}
void QuillSDK::comment() {
    host().comment();
}
bool QuillSDK::getIsShowRateEntery() {
    return host().isShowRateEntery();
}
bool QuillSDK::getIsAbout() {
    return host().isShowAbout();
}
void QuillSDK::showPrivacyPolicy() {
    host().showPrivacyPolicy();
}

void QuillSDK::countDownTime(int ch) {
    if (ch != kMenuDotTimer) return;
    SaveManage* save = SaveManage::instance();
    const int64_t opened = save->getInt64Save(SAVE_ID_INT_SHOW_MENU_LAST_TIME, 0);
    if (GTools::secondsSince(opened) < kMenuDotDelaySeconds) return;
    save->setBoolSave(SAVE_ID_BOOL_IS_SHOW_MENU_POT, true);
    engine::NotificationCenter::instance().post("ENotify_Refresh");
}
