// The cookie's first station (window 9): the rolling pin dragged over the dough flattens it in
// exactly five strokes (the pin vanishes into the dough's own animation for each), then four
// cookies are cut out of the sheet with cutters picked from the list, one shape per cut. The job's
// cookie list is written once, after the fourth cut; Next leads on to the oven.
#pragma once

#include <array>
#include <vector>

#include "data/Player.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Ref.h"
#include "stations/StationForm.h"

namespace engine::ui {
class ImageView;
}

class MakeCookieRollForm : public StationFormOf<MakeCookieRollForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakeCookie_Roll.csb";
    static constexpr const char* kDoughLayout = "ui/Node_RollOut.csb";
    static constexpr int kStrokes = 5;
    static constexpr int kCuts = Player::kCookieCount;
    // The dough's animations by roll step: the lump, one per stroke, the rolled-out sheet.
    static const std::array<const char*, 7> ani_name_roll;
    enum Phase { kRolling = 0, kCutting = 1 };

    MakeCookieRollForm() : StationFormOf(WINDOW_ID_COOKIE_ROLL) {}

    bool createUI() override;
    void initData();
    void onScheduleGuide(float dt) override;
    void onTouchRollCallBack(engine::Ref* sender, TouchType type);
    void onTouchModelCallBack(engine::Ref* sender, TouchType type);
    void checkCollision();
    void finishRollAniCallBack();
    void onSelectedItem(FQListItem* item) override;
    void showSealAni();

    [[nodiscard]] int getRollStep() const { return rollStep_; }
    [[nodiscard]] bool isBusy() const { return busy_; }
    [[nodiscard]] int getChosenShape() const { return chosenShape_; }
    [[nodiscard]] int getPhase() const { return phase_; }
    [[nodiscard]] int getCookieSlot() const { return slot_; }
    [[nodiscard]] const std::vector<CookieData>& getCuts() const { return cuts_; }
    [[nodiscard]] engine::ui::Widget* getDough() const { return dough_; }
    [[nodiscard]] engine::ui::Widget* getDoughCatch() const { return doughCatch_; }
    [[nodiscard]] engine::ui::Widget* getSeal() const { return seal_; }
    [[nodiscard]] engine::ui::Widget* getPin() const { return pin_; }
    [[nodiscard]] engine::ui::Widget* getCutter() const { return cutter_; }
    [[nodiscard]] engine::ui::ImageView* getCutterPicture() const { return cutterPicture_; }
    [[nodiscard]] engine::ui::ImageView* getCutOut(size_t slot) const { return cutOuts_.at(slot); }
    [[nodiscard]] engine::ui::ImageView* getDropCutter(size_t slot) const {
        return dropCutters_.at(slot);
    }
    [[nodiscard]] engine::ActionTimeline* getDoughTimeline() const { return rolling_.get(); }
    [[nodiscard]] const char* typeName() const override { return "MakeCookieRollForm"; }

private:
    void startStroke();
    void endRolling();
    void cut();
    void showCutterShape(int shapeId);
    void cutterReady();
    [[nodiscard]] engine::Vec2 awayOf(const engine::Node* node) const;
    [[nodiscard]] engine::Vec2 doughHintPoint() const;

    engine::ui::Widget* dough_ = nullptr;                      // "Panel_PuffPaste"
    engine::ui::Widget* doughCatch_ = nullptr;                 // its "Panel_Collision"
    engine::ui::Widget* seal_ = nullptr;                       // its "Panel_Seal"
    engine::ui::Widget* pin_ = nullptr;                        // "Panel_Roll"
    engine::ui::Widget* pinShadow_ = nullptr;                  // its "Img_Part1"
    engine::ui::Widget* cutter_ = nullptr;                     // "Panel_Model"
    engine::ui::ImageView* cutterShadow_ = nullptr;            // its "Img_Part1"
    engine::ui::ImageView* cutterPicture_ = nullptr;           // its "Img_Part2"
    std::array<engine::ui::ImageView*, kCuts> cutOuts_{};      // "Img_Seal%d"
    std::array<engine::ui::ImageView*, kCuts> dropCutters_{};  // "Img_Seal%d_0"
    engine::RefPtr<engine::ActionTimeline> rolling_;
    int rollStep_ = 1;
    bool busy_ = false;
    int chosenShape_ = 0;
    int phase_ = kRolling;
    int slot_ = 0;
    std::vector<CookieData> cuts_;
};
