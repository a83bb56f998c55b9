// The sandwich's last station (window 20): dressing squeezed over the bottom slice, then three
// fillings picked from the list, one layer after another, into the job's SandwichData; the top
// slice goes on and the well-done pop-up serves the sandwich.
#pragma once

#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/core/Ref.h"
#include "stations/StationForm.h"

class FQListItem;
class SandwichItem;

class MakeSandwichDecorateForm : public StationFormOf<MakeSandwichDecorateForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakeSandwich_Decorate.csb";
    static constexpr const char* kSqueezeLayout = "ui/Node_shalajiang.csb";
    static constexpr const char* kSqueezeAnimation = "daoshalajiang";
    static constexpr int kFirstLayer = 8, kLastLayer = 10;

    MakeSandwichDecorateForm() : StationFormOf(WINDOW_ID_SANDWICH_DECORATE) {}

    bool createUI() override;
    void initDatas();
    void onScheduleGuide(float dt) override;
    void checkCollision();
    void onTouchSauceCallBack(engine::Ref* sender, TouchType type);
    void onSelectedItem(FQListItem* item) override;
    void resetAndShowData();

    [[nodiscard]] int getLayer() const { return layer_; }
    [[nodiscard]] bool hasSauce() const { return squeezed_; }
    [[nodiscard]] SandwichItem* getSandwich() const { return sandwich_; }
    [[nodiscard]] engine::ui::Widget* getBottle() const { return bottle_; }
    [[nodiscard]] engine::ui::Widget* getSandwichPanel() const { return sandwichPanel_; }
    [[nodiscard]] engine::Node* getSqueeze() const { return squeeze_; }
    [[nodiscard]] const char* typeName() const override { return "MakeSandwichDecorateForm"; }

private:
    void placeSandwich();
    void squeezeSauce();
    void sauceDone();
    void toNextLayer();

    engine::ui::Widget* dish_ = nullptr;           // "Panel_Dish"
    engine::ui::Widget* sandwichPanel_ = nullptr;  // "Panel_Sandwich"
    engine::Node* squeeze_ = nullptr;              // "FileNode_1"
    engine::ui::Widget* bottle_ = nullptr;         // "Panel_Sauce"
    engine::ui::Widget* bottleShadow_ = nullptr;   // its "Img_Part1"
    engine::RefPtr<engine::ActionTimeline> squeezeTimeline_;
    SandwichItem* sandwich_ = nullptr;
    int layer_ = kFirstLayer;
    bool picked_ = false;
    bool squeezed_ = false;
};
