// The cupcake's last station (window 12): a cream picked from the list goes on the baked cupcake
// and into the job's CupCakeData; after the first pick Next finishes the order with the well-done
// pop-up.
#pragma once

#include "stations/StationForm.h"

namespace engine::ui {
class ImageView;
}

class MakeCupCakeDecorateForm : public StationFormOf<MakeCupCakeDecorateForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakeCupCake_Decorate.csb";
    static constexpr int kCreamType = 4;

    MakeCupCakeDecorateForm() : StationFormOf(WINDOW_ID_CUPCAKE_DECORATE) {}

    bool createUI() override;
    void initData();
    void onScheduleGuide(float dt) override;
    void onSelectedItem(FQListItem* item) override;

    [[nodiscard]] engine::ui::ImageView* getCream() const { return cream_; }
    [[nodiscard]] bool isPicked() const { return picked_; }
    [[nodiscard]] const char* typeName() const override { return "MakeCupCakeDecorateForm"; }

private:
    engine::ui::Widget* cup_ = nullptr;       // "Panel_Cup"
    engine::ui::ImageView* cream_ = nullptr;  // its "Img_Part3"
    bool picked_ = false;
};
