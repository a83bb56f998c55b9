// The daily login reward: a seven-day calendar; once a full day has passed since the last claim
// the next day's coins or decoration can be claimed. The days never start over.
#pragma once

#include <any>
#include <functional>

#include "frame/Form.h"

// The login reward shares window 38 with the order list; they never show together.

struct LoginRewardItem;

class LoginRewardForm : public Form {
public:
    static constexpr WINDOW_ID kWindow = WINDOW_ID_COOK_LIST;
    static constexpr int kDays = 7;
    // The last claimed day as saved, held to 0..7: a damaged value reads as the nearest the
    // calendar has (before the first claim, or complete).
    [[nodiscard]] static int claimedDays();
    static constexpr int kPopZ = 10;
    static constexpr int kCloseAd = 16;
    static constexpr float kTapLock = 0.5f, kActionDelay = 0.2f, kPopInDelay = 0.6f;
    static constexpr float kRewardIconScale = 1.5f;

    LoginRewardForm();
    ~LoginRewardForm() override;
    static LoginRewardForm* createInst() { return makeForm<LoginRewardForm>(); }
    bool init() override;
    // On the running scene's pop-up layer.
    void show();
    void closeForm(const std::any& object) override;
    void refresh(const std::any& object) override { (void)object; }

    void setIsGamePlaying(bool playing) { gamePlaying_ = playing; }
    [[nodiscard]] bool getIsGamePlaying() const { return gamePlaying_; }
    // Called when the form is destroyed.
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    [[nodiscard]] const std::function<void()>& getCallback() const { return callback_; }
    // The day that can be claimed now; 0 when none can.
    [[nodiscard]] int getTodayDay() const { return today_; }
    [[nodiscard]] engine::Node* getRootNode() const { return root_; }
    [[nodiscard]] const char* typeName() const override { return "LoginRewardForm"; }

private:
    // LoginRewardDays.cpp
    void buildDays(int loginDay, bool available);
    void buildDay(int day, int firstOpen, bool available);
    void markToday(engine::Node* panel);
    // LoginRewardForm.cpp
    void setUpButtons(bool available);
    void onTouchButton(engine::Node* button, std::function<void()> action);
    void claim();
    void giveReward(const LoginRewardItem& reward);
    void onClose();

    engine::Node* root_ = nullptr;
    int today_ = 0;
    bool gamePlaying_ = true;
    bool closing_ = false;
    std::function<void()> callback_;
};
