// The cupcake's first station (window 13): the hand mixer held in the bowl until the batter is
// mixed (the batter's animation and the whirr run only while the whisk is in the bowl, and go on
// from where they stopped), then the bowl tipped over the paper cup to fill it.
#pragma once

#include "engine/anim/Timeline.h"
#include "engine/core/Ref.h"
#include "stations/StationForm.h"

class MakeCupCakeStirForm : public StationFormOf<MakeCupCakeStirForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakeCupCake_Stir.csb";
    static constexpr const char* kBatterLayout = "ui/Node_jiaobanye.csb";
    static constexpr const char* kMixerLayout = "ui/Node_jiaobanji.csb";
    static constexpr const char* kCupLayout = "ui/Node_zhibeidangao.csb";
    enum Stage { kStirring = 0, kPouring = 1 };

    MakeCupCakeStirForm() : StationFormOf(WINDOW_ID_CUPCAKE_STIR) {}

    bool createUI() override;
    void initData();
    void onScheduleGuide(float dt) override;
    void onTouchStirCallBack(engine::Ref* sender, TouchType type);
    void onTouchBowlCallBack(engine::Ref* sender, TouchType type);

    [[nodiscard]] int getStage() const { return stage_; }
    [[nodiscard]] bool isMixingStarted() const { return mixingStarted_; }
    [[nodiscard]] bool isMixingRunning() const { return mixingRunning_; }
    [[nodiscard]] bool isWhirring() const { return whirring_; }
    [[nodiscard]] bool isPouring() const { return pouring_; }
    [[nodiscard]] engine::ui::Widget* getBowl() const { return bowl_; }
    [[nodiscard]] engine::ui::Widget* getBowlCatch() const { return bowlCatch_; }
    [[nodiscard]] engine::ui::Widget* getMixer() const { return mixer_; }
    [[nodiscard]] engine::ui::Widget* getWhisk() const { return whisk_; }
    [[nodiscard]] engine::ui::Widget* getCup() const { return cup_; }
    [[nodiscard]] engine::ui::Widget* getCupCatch() const { return cupCatch_; }
    [[nodiscard]] engine::ActionTimeline* getBatter() const { return batter_.get(); }
    [[nodiscard]] engine::ActionTimeline* getMixerTimeline() const { return beaters_.get(); }
    [[nodiscard]] engine::ActionTimeline* getCupTimeline() const { return cupFill_.get(); }
    [[nodiscard]] const char* typeName() const override { return "MakeCupCakeStirForm"; }

private:
    void checkMixing();
    void pauseMixing();
    void mixed();
    void checkPouring();
    void pour();
    void poured();

    engine::ui::Widget* bowl_ = nullptr;       // "Panel_Bowl"
    engine::ui::Widget* bowlCatch_ = nullptr;  // its "Panel_Collision"
    engine::Node* spatula_ = nullptr;          // "Image_3" in the batter
    engine::ui::Widget* mixer_ = nullptr;      // "Panel_Stir"
    engine::ui::Widget* whisk_ = nullptr;      // its "Panel_Collision"
    engine::ui::Widget* cup_ = nullptr;        // "Panel_Cup"
    engine::ui::Widget* cupCatch_ = nullptr;   // its "Panel_Collision"
    engine::RefPtr<engine::ActionTimeline> batter_, beaters_, cupFill_;
    int stage_ = kStirring;
    bool mixingStarted_ = false, mixingRunning_ = false, whirring_ = false;
    bool pouring_ = false;
};
