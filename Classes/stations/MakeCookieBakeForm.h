// The cookie's second station (window 10): the tray of cut cookies, as many as the job holds,
// dragged into the oven, the switch, the oven timer; the cookies are baked at the first mark and
// the well-done screen hands them to the hall a random few seconds later.
#pragma once

#include <array>

#include "data/Player.h"
#include "stations/OvenTimer.h"
#include "stations/StationForm.h"

namespace engine::ui {
class ImageView;
}

class MakeCookieBakeForm : public StationFormOf<MakeCookieBakeForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakeCookie_Bake.csb";
    static constexpr int kBakeWaitFrom = 3, kBakeWaitSpan = 6;  // 3 to 8 whole seconds
    static constexpr int kCookies = Player::kCookieCount;
    static const OvenTimer::Faces imgface_oven_cookie;
    // Pictures of a shape: 2 the raw cookie, 3 the baked one.
    enum CookiePicture { kRawPic = 2, kBakedPic = 3 };

    MakeCookieBakeForm() : StationFormOf(WINDOW_ID_COOKIE_BAKE) {}

    bool createUI() override;
    void initData();
    void onScheduleGuide(float dt) override;
    void onTouchDishCallBack(engine::Ref* sender, TouchType type);
    void onClickedTurnOnOffCallBack(engine::Ref* sender);

    [[nodiscard]] engine::ui::Widget* getTray() const { return tray_; }
    [[nodiscard]] engine::ui::Widget* getOvenTray() const { return ovenTray_; }
    [[nodiscard]] engine::ui::Widget* getOvenCatch() const { return ovenCatch_; }
    [[nodiscard]] engine::ui::Widget* getSwitch() const { return switch_; }
    [[nodiscard]] const OvenTimer& getOvenTimer() const { return oven_; }
    [[nodiscard]] bool isBaking() const { return baking_; }
    // Cookie k (from 0) on the desk's tray or on the tray in the oven; null when the tray lacks it.
    [[nodiscard]] engine::ui::ImageView* cookie(size_t k, bool inOven) const {
        return (inOven ? ovenCookies_ : trayCookies_).at(k);
    }
    [[nodiscard]] const char* typeName() const override { return "MakeCookieBakeForm"; }

private:
    using Cookies = std::array<engine::ui::ImageView*, kCookies>;
    static Cookies cookiesOf(engine::Node* tray);
    void resetBake();
    void showCookies(size_t picture);
    void putTrayIn();
    void playBakingCake();
    void bakeDone();

    engine::ui::Widget* ovenBox_ = nullptr;    // "Panel_Mashine"
    engine::ui::Widget* ovenCatch_ = nullptr;  // its "Panel_Collision"
    engine::ui::Widget* ovenTray_ = nullptr;   // "Panel_Dish_0"
    engine::ui::Widget* tray_ = nullptr;       // "Panel_Dish"
    engine::ui::Widget* switch_ = nullptr;     // "Img_Part8_0"
    Cookies trayCookies_{}, ovenCookies_{};
    OvenTimer oven_;
    bool trayIn_ = false;
    bool baking_ = false;
};
