// The sandwich's first station (window 19): two slices carried on their plates into the
// toaster, the lever, the toaster's timer, and the toast taken out again, slice 2 before
// slice 1, each onto its own plate.
#pragma once

#include <array>

#include "engine/ui/ImageView.h"
#include "stations/OvenTimer.h"
#include "stations/StationForm.h"

class MakeSandwichBakeForm : public StationFormOf<MakeSandwichBakeForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakeSandwich_Bake.csb";
    static constexpr int kToastWaitFrom = 3, kToastWaitSpan = 6;  // 3 to 8 whole seconds
    static constexpr float kMarkerHeight = 2.15f;                 // the face rides above the bar
    // The order and the first three values matter: checkCollision takes stage_ + 1 as the plate
    // number, and putIn stores the plate number as the new stage. Plate 2 going in, for example,
    // stores 2, which is kToasting.
    enum Stage { kSlice1In = 0, kSlice2In, kToasting, kSlice2Out, kSlice1Out, kDone };
    static const std::array<const char*, 2> imgmashinebread;
    static const std::array<const char*, 2> imgdishbread1;
    static const std::array<const char*, 2> imgdishbread2;
    static const OvenTimer::Faces imgface;

    MakeSandwichBakeForm() : StationFormOf(WINDOW_ID_SANDWICH_BAKE) {}

    bool createUI() override;
    void initData();
    void onScheduleGuide(float dt) override;
    void checkCollision();
    void onTouchPlateCallBack(engine::Ref* sender, TouchType type);
    void onTouchSliceCallBack(engine::Ref* sender, TouchType type);
    void onClickedSwitchCallBack(engine::Ref* sender);

    [[nodiscard]] int getStage() const { return stage_; }
    // Here and in getSlice and getSlot, k is 1 or 2 and is not checked; 0 or 3 would index outside
    // the array.
    [[nodiscard]] engine::ui::Widget* getPlate(int k) const { return plates_[k - 1].panel; }
    [[nodiscard]] engine::ui::ImageView* getSlice(int k) const { return slices_[k - 1]; }
    [[nodiscard]] engine::ui::Widget* getSlot(int k) const { return slots_[k - 1]; }
    [[nodiscard]] engine::ui::ImageView* getCarried() const { return carried_; }
    [[nodiscard]] engine::ui::Widget* getSwitch() const { return switch_; }
    [[nodiscard]] engine::ui::Widget* getToasterCatch() const { return catch_; }
    [[nodiscard]] const OvenTimer& getTimer() const { return timer_; }
    [[nodiscard]] const char* typeName() const override { return "MakeSandwichBakeForm"; }

private:
    // After a successful createUI the panel and the slice are set, while the shadow may be null.
    struct Plate {
        engine::ui::Widget* panel = nullptr;  // "Panel_Bread1" / "Panel_Bread2"
        engine::ui::Widget* shadow = nullptr;
        engine::ui::ImageView* slice = nullptr;
    };
    [[nodiscard]] engine::Vec2 aboveSlot(int k) const;
    void putIn(int k);
    void toasted();
    void popUp();
    void carrySlice(int k);
    void outOnPlate(int k);
    // The slice that may be taken out now, worked out from stage_, or 0 if there is none.
    [[nodiscard]] int carriedSlice() const;

    engine::ui::Widget* toaster_ = nullptr;  // "Panel_Mashine"
    engine::ui::Widget* catch_ = nullptr;    // "Panel_Collision_Mashine"
    std::array<engine::ui::ImageView*, 2> slices_{};
    std::array<engine::ui::Widget*, 2> slots_{};
    engine::ui::Widget* switch_ = nullptr;      // "Img_Part8_0"
    engine::ui::Widget* lamp_ = nullptr;        // "Img_Part8"
    // One image serves both slices in turn, which works because they are taken out one after the
    // other.
    engine::ui::ImageView* carried_ = nullptr;  // "Img_MoveBread"
    engine::ui::Widget* plateRow_ = nullptr;    // "Panel_Bread"
    std::array<Plate, 2> plates_{};
    OvenTimer timer_;
    // Moves only forward while the station runs; initData sets it back to the first stage.
    int stage_ = kSlice1In;
};
