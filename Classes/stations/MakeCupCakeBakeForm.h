// The cupcake's second station (window 11): the cup of batter dragged into the oven, the switch,
// the oven timer; the cupcake rises at the first mark and Next leads on to the decorating.
#pragma once

#include <array>

#include "stations/OvenTimer.h"
#include "stations/StationForm.h"

namespace engine::ui {
class ImageView;
}

class MakeCupCakeBakeForm : public StationFormOf<MakeCupCakeBakeForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakeCupCake_Bake.csb";
    static constexpr int kBakeWaitFrom = 1, kBakeWaitSpan = 2;  // 1 or 2 whole seconds
    static const std::array<const char*, 2> imgcake;
    static const OvenTimer::Faces imgface_oven;

    MakeCupCakeBakeForm() : StationFormOf(WINDOW_ID_CUPCAKE_BAKE) {}

    bool createUI() override;
    void initData();
    void onScheduleGuide(float dt) override;
    void onTouchCupCallBack(engine::Ref* sender, TouchType type);
    void onClickedSwitchCallBack(engine::Ref* sender);

    [[nodiscard]] engine::ui::Widget* getCup() const { return cup_; }
    [[nodiscard]] engine::ui::Widget* getOvenCup() const { return ovenCup_; }
    [[nodiscard]] engine::ui::Widget* getOvenCatch() const { return ovenCatch_; }
    [[nodiscard]] engine::ui::Widget* getSwitch() const { return switch_; }
    [[nodiscard]] const OvenTimer& getOvenTimer() const { return oven_; }
    [[nodiscard]] bool isBaking() const { return baking_; }
    [[nodiscard]] engine::ui::ImageView* batterPicture(bool inOven) const;
    [[nodiscard]] const char* typeName() const override { return "MakeCupCakeBakeForm"; }

private:
    void showCake(int entry);
    void putCupIn();
    void bakeDone();

    engine::ui::Widget* ovenBox_ = nullptr;    // "Panel_Mashine"
    engine::ui::Widget* ovenCatch_ = nullptr;  // its "Panel_Collision"
    engine::ui::Widget* ovenCup_ = nullptr;    // "Panel_Cup_0"
    engine::ui::Widget* cup_ = nullptr;        // "Panel_Cup"
    engine::ui::Widget* switch_ = nullptr;     // "Img_Part8_0"
    OvenTimer oven_;
    bool cupIn_ = false;
    bool baking_ = false;
};
