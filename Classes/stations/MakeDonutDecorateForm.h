// The donut's second station (window 22): the donuts ride a belt under the machine one by one;
// for each a sauce is picked from the horizontal list and the machine's button pours it, then
// Next starts a second pass for the candy. The job's donuts change only at the end of a pass,
// and the last pass ends with the well-done pop-up that serves the plate.
#pragma once

#include <vector>

#include "stations/StationForm.h"

class DonutItem;
class FQListItem;
class FQListView;

class MakeDonutDecorateForm : public StationFormOf<MakeDonutDecorateForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakeDonut_Decorate.csb";
    static constexpr int kSauceType = 5, kCandyType = 6;
    static constexpr float kBringTime = 2.0f, kPourTime = 3.0f, kFadeTime = 0.5f;

    MakeDonutDecorateForm() : StationFormOf(WINDOW_ID_DONUT_DECORATE) {}

    bool createUI() override;
    void initData();
    void onScheduleGuide(float dt) override;
    void onSelectedItem(FQListItem* item) override;
    void showSelected(FQListItem* item) override;
    void onClickedTurnCallBack();

    [[nodiscard]] int getLayer() const { return layer_; }
    [[nodiscard]] size_t getCurrent() const { return current_; }
    [[nodiscard]] int getPick() const { return pick_; }
    [[nodiscard]] const std::vector<int>& getPicks() const { return picks_; }
    [[nodiscard]] size_t donutCount() const { return donuts_.size(); }
    [[nodiscard]] DonutItem* getDonut(size_t i) const { return donuts_.at(i); }
    [[nodiscard]] const char* typeName() const override { return "MakeDonutDecorateForm"; }

private:
    void buildDonuts();
    void bringCurrentDonut();
    void pourDone();
    void writeJob();
    void startCandyPass();
    [[nodiscard]] float colourRestY() const;

    engine::ui::Widget* row_ = nullptr;        // "Panel_Donut"
    engine::ui::Widget* belt_ = nullptr;       // "ListView_1"
    engine::ui::Widget* material_ = nullptr;   // "Panel_Mashine"'s "Panel_Metrial"
    engine::ui::Widget* colour_ = nullptr;     // its "Img_Color"
    engine::ui::Widget* turn_ = nullptr;       // "Img_Turn"
    engine::ui::Widget* turnFlag_ = nullptr;   // "Img_TurnFlag"
    engine::ui::Widget* listPanel_ = nullptr;  // "Panel_Color"
    std::vector<engine::ui::Widget*> holders_;
    std::vector<DonutItem*> donuts_;
    int layer_ = 0;
    size_t current_ = 0;
    int pick_ = 0;
    std::vector<int> picks_;
};
