// The coffee's first station (window 14): three scoops of beans from the sack into the mill, the
// crank turned forward until the beans are ground, the drawer of grounds pulled out.
#pragma once

#include <array>

#include "engine/ui/ImageView.h"
#include "stations/StationForm.h"

namespace engine {
class ParticleSystemQuad;
}

class MakeCoffeeGrindForm : public StationFormOf<MakeCoffeeGrindForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakeCoffee_Grind.csb";
    static constexpr int kScoops = 3;
    // The drawer slides between these x; it is out from kDrawerOut.
    static constexpr float kDrawerMin = 230, kDrawerMax = 450, kDrawerOut = 400;
    static const std::array<const char*, 3> imgbagcoffee;
    static const std::array<const char*, 3> imgmashinecoffee;

    MakeCoffeeGrindForm() : StationFormOf(WINDOW_ID_COFFEE_GRIND) {}

    bool createUI() override;
    void initData();
    void onScheduleGuide(float dt) override;
    void checkCollision();
    void onTouchShovelCallBack(engine::Ref* sender, TouchType type);
    void onTouchCrankCallBack(engine::Ref* sender, TouchType type);
    void onTouchBoxCallBack(engine::Ref* sender, TouchType type);

    [[nodiscard]] int getScoopsPoured() const { return scoops_; }
    [[nodiscard]] bool isScoopLoaded() const { return loaded_; }
    [[nodiscard]] engine::ui::Widget* getShovel() const { return shovel_; }
    [[nodiscard]] engine::ui::Widget* getCrank() const { return crank_; }
    [[nodiscard]] engine::ui::Widget* getCrankGrip() const { return crankGrip_; }
    [[nodiscard]] engine::ui::Widget* getBox() const { return box_; }
    [[nodiscard]] engine::ui::ImageView* getMillBeans() const { return millBeans_; }
    [[nodiscard]] const char* typeName() const override { return "MakeCoffeeGrindForm"; }

private:
    void placeShovel();
    void takeBeans();
    void pourBeans();
    void readyGrinder();
    void setCrankTouch(bool on);
    void turnCrank(engine::Vec2 finger);
    void grind(float degrees);
    void releaseBox();

    engine::ui::Widget* shovel_ = nullptr;       // "Panel_Shovel"
    engine::ui::Widget* shovelTip_ = nullptr;    // its "Panel_Collision_Shovel"
    engine::ui::Widget* shovelBeans_ = nullptr;  // its "Img_Coffee"
    engine::ui::Widget* bag_ = nullptr;          // "Panel_CoffeeBag"
    engine::ui::Widget* bagMouth_ = nullptr;     // its "Panel_Collision_Bag"
    engine::ui::ImageView* bagPicture_ = nullptr;
    engine::ui::Widget* mill_ = nullptr;       // "Panel_Mashine"
    engine::ui::Widget* millMouth_ = nullptr;  // its "Panel_Collision_Mashine"
    engine::ui::ImageView* millBeans_ = nullptr;
    engine::ParticleSystemQuad* crumbs_ = nullptr;
    engine::ui::Widget* crank_ = nullptr;      // "Img_Part4"
    engine::ui::Widget* crankGrip_ = nullptr;  // "Panel_CrankGrip", the round the crank turns in
    engine::ui::Widget* box_ = nullptr;        // "Panel_CoffeeBox"
    int scoops_ = 0;
    bool loaded_ = false;
    bool busy_ = false;
    bool pouring_ = false;
    bool grindingSound_ = false;
    float crankRotation_ = 0;
};
