// The donut's first station (window 21): each raw donut is dragged from the plate onto the fryer
// place of its own number, the switch fries them for 10 s while their faces turn golden one
// after another, and the fried donuts glide back to the plate before Next leads on.
#pragma once

#include <array>
#include <vector>

#include "stations/StationForm.h"

class MakeDonutFryForm : public StationFormOf<MakeDonutFryForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakeDonut_Fry.csb";
    static constexpr std::array<const char*, 3> kFryerFaces{
        "imgs/snacks/donut/tiantianquan_guoli_1.png", "imgs/snacks/donut/tiantianquan_guoli_2.png",
        "imgs/snacks/donut/tiantianquan_guoli_3.png"};
    static constexpr std::array<const char*, 2> kPlateFaces{
        "imgs/snacks/donut/tiantianquan_panzili_sheng.png",
        "imgs/snacks/donut/tiantianquan_panzili_shou.png"};
    static constexpr float kFryTime = 10.0f;

    MakeDonutFryForm() : StationFormOf(WINDOW_ID_DONUT_FRY) {}

    bool createUI() override;
    void initData();
    void onScheduleGuide(float dt) override;
    void onTouchDonutCallBack(int index, TouchType type);
    void onClickedSwitchCallBack();

    [[nodiscard]] size_t donutCount() const { return plate_.size(); }
    [[nodiscard]] bool isPlaced(size_t index) const { return placed_.at(index); }
    [[nodiscard]] engine::ui::Widget* getPlateDonut(size_t i) const { return plate_.at(i); }
    [[nodiscard]] engine::ui::Widget* getFryerDonut(size_t i) const { return fryer_.at(i); }
    [[nodiscard]] const char* typeName() const override { return "MakeDonutFryForm"; }

private:
    static std::vector<engine::ui::Widget*> numbered(engine::Node* panel);
    void checkCollision(size_t index);
    void putInFryer(size_t index);
    void showFace(engine::ui::Widget* donut, const char* picture);
    void updateBar();
    void fryingDone();
    void backToPlate(size_t index);

    engine::ui::Widget* bar_ = nullptr;       // "Img_Part6"
    engine::ui::Widget* loading_ = nullptr;   // "LoadingBar_1"
    engine::ui::Widget* tag_ = nullptr;       // "Panel_Tag"
    engine::ui::Widget* switch_ = nullptr;    // "Img_Part8_0"
    engine::ui::Widget* switchOn_ = nullptr;  // "Img_Part8"
    engine::Node* bubbles_ = nullptr;         // "Particle_1"
    std::vector<engine::ui::Widget*> fryer_;  // "Panel_Donut_0"'s "Img_Part%d"
    std::vector<engine::ui::Widget*> plate_;  // "Panel_Dish"'s "Img_Part%d"
    std::vector<bool> placed_;
};
