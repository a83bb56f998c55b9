// The title screen: the animated café front with its door, cover, logo and start sign, the sound
// switch, the daily gift (which opens by itself when a reward is waiting) and the banner timing.
#pragma once

#include <any>

#include "engine/ui/Widget.h"
#include "frame/Form.h"
#include "frame/Notifications.h"
#include "hall/BannerCycle.h"

namespace engine {
class Scene;
class SkeletonAnimation;
}  // namespace engine

class HomeForm : public Form {
public:
    static constexpr int kSoundStart = 201;  // start sign and gift tapped
    static constexpr int kSoundLogo = 200;   // the logo appears
    static constexpr int kBannerAd = snack::BannerCycle::kBannerAd;
    static constexpr float kStartDelay = 1.0f;  // sign's "start" before the café opens
    static constexpr float kLoginRewardDelay = 1.0f;

    HomeForm();
    ~HomeForm() override;
    static HomeForm* createInst() { return makeForm<HomeForm>(); }
    static engine::Scene* scene();
    bool init() override;
    void createUI();
    void onClickSoundOnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onClickSoundOffCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Opens the calendar unless one is already open.
    void showLoginRewardForm();
    // The calendar opens by itself once a launch; the next launch (or test) starts over.
    static void resetLoginRewardOffer() { loginRewardOffered_ = false; }
    void onADFresh(const snack::BannerNotice& notice);

    [[nodiscard]] engine::Node* getRootNode() const { return root_; }
    [[nodiscard]] engine::SkeletonAnimation* getStartSign() const { return startSign_; }
    [[nodiscard]] engine::SkeletonAnimation* getDoor() const { return door_; }
    [[nodiscard]] engine::SkeletonAnimation* getLogo() const { return logo_; }
    [[nodiscard]] engine::SkeletonAnimation* getCover() const { return cover_; }
    [[nodiscard]] engine::SkeletonAnimation* getBackground() const { return background_; }
    [[nodiscard]] const char* typeName() const override { return "HomeForm"; }

private:
    // HomeFormScenery.cpp
    void addScenery(engine::Node* panel);
    void addLogo(engine::Node* panel);
    void addStartSign(engine::Node* panel);
    void loopDoor();
    // HomeFormButtons.cpp
    void setUpSoundButtons();
    void refreshSoundButtons();
    void setUpLoginReward();
    void setUpMiniGame();
    void onStartTouch(engine::ui::Widget::TouchEventType type);
    void startGame();

    engine::ui::Widget* widget(const char* name) const;

    static inline bool loginRewardOffered_ = false;
    engine::Node* root_ = nullptr;
    engine::ui::Widget* soundOn_ = nullptr;
    engine::ui::Widget* soundOff_ = nullptr;
    engine::SkeletonAnimation* background_ = nullptr;
    engine::SkeletonAnimation* door_ = nullptr;
    engine::SkeletonAnimation* cover_ = nullptr;
    engine::SkeletonAnimation* logo_ = nullptr;
    engine::SkeletonAnimation* startSign_ = nullptr;
    // The title writes the closed flag as an int, as the launch reset does, and its waiting
    // panel takes no touch during a pause (it has always waited through Form::delayExecute).
    const snack::BannerCycle banner_{{true}};
};
