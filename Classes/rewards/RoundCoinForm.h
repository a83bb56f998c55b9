// The prize wheel: a rewarded video buys a spin; the wheel turns for 10 s and lands on 5, 15, 30
// or 60 coins. The very first spin is free of limits; after it, 10 spins a day (by the day of the
// month) at least 180 s apart. The counters live in the saved state.
#pragma once

#include <any>

#include "engine/ui/Widget.h"
#include "frame/Form.h"

namespace engine::ui {
class Text;
}

class RoundCoinForm : public Form {
public:
    static constexpr int kDailySpins = 10;
    static constexpr int kCoolDown = 180;  // seconds between spins
    static constexpr int kVideoPos = 21, kCloseAd = 7;
    static constexpr int kPopZ = 10;
    static constexpr int kSpinSound = 210;
    static constexpr int kNoVideoMessage = 36;
    static constexpr float kSpinTime = 10.0f, kRestTime = 0.5f, kElasticPeriod = 0.3f;
    static constexpr const char* kCoinIcon = "imgs/common/ui_common_icon0.png";

    RoundCoinForm();
    ~RoundCoinForm() override;
    static RoundCoinForm* createInst() { return makeForm<RoundCoinForm>(); }
    bool init() override;
    // On the running scene's pop-up layer.
    void show();
    void closeForm(const std::any& object) override;

    void onAdIncentiveReward(const std::any& object);
    // The wheel's video reported when no wheel is there to turn (the screen was closed while
    // the video played): the spin was watched for, so it counts and its prize is paid at once.
    static void onRewardWithoutWheel(const std::any& object);
    // Turns the wheel to a prize already saved as due (countSpin).
    void playRoundAnimation(int prize);
    void fresh();
    void updateTime(float dt);
    void onTouchRoundCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The prize of a draw from 1 to 100 (59 % 5 coins, 20 % 15, 15 % 30, 6 % 60).
    [[nodiscard]] static int prizeOfDraw(int draw);
    // The first angle of the prize's band on the wheel (its band is 88 degrees wide); -1 for a
    // prize the wheel does not have.
    [[nodiscard]] static int bandStart(int prize);
    [[nodiscard]] engine::Node* getWheel() const { return wheel_; }
    [[nodiscard]] const char* typeName() const override { return "RoundCoinForm"; }

private:
    void bindButtons();
    void setStartUsable(bool usable);
    void setInfo(const std::string& text);
    void showTimes(int left);
    void showNoVideo();
    void stopUpdating();
    static void startDayIfNew();
    // True when the notification is the report of the wheel's own video.
    static bool isWheelVideo(const std::any& object);
    // Counts a watched spin in the saved state and draws its prize, saved as due.
    static int countSpin();
    // Pays the prize due (saved) with the reward pop-up; nothing when none is due.
    static void grantPrize();
    // Pays the prize due without a word; the coins paid.
    static int payDue();

    engine::Node* root_ = nullptr;
    engine::ui::Widget* start_ = nullptr;
    engine::ui::Widget* shade_ = nullptr;
    engine::ui::Text* info_ = nullptr;
    engine::ui::Text* times_ = nullptr;
    engine::ui::Widget* wheel_ = nullptr;
    engine::ui::Widget* pointer_ = nullptr;
    bool closing_ = false;
    bool updating_ = false;  // the once-a-second update is scheduled
};
