// The coffee's second station (window 15): the ground coffee and then the water poured into the
// machine, its lid put on, and the machine switched on for ten seconds of brewing.
#pragma once

#include "stations/StationForm.h"

namespace engine {
class ParticleSystemQuad;
namespace ui {
class LoadingBar;
}
}  // namespace engine

class MakeCoffeeBoilForm : public StationFormOf<MakeCoffeeBoilForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakeCoffee_Boil.csb";
    static constexpr float kBrewTime = 10;
    enum Stage { kAddCoffee = 0, kAddWater = 1, kPutLid = 2, kLidOn = 3 };

    MakeCoffeeBoilForm() : StationFormOf(WINDOW_ID_COFFEE_BOIL) {}

    bool createUI() override;
    void initData();
    void onScheduleGuide(float dt) override;
    void checkCollision();
    void onTouchToolCallBack(engine::Ref* sender, TouchType type);
    void onClickedSwitchCallBack(engine::Ref* sender);

    [[nodiscard]] int getStage() const { return stage_; }
    [[nodiscard]] engine::ui::Widget* getTin() const { return tin_; }
    [[nodiscard]] engine::ui::Widget* getJug() const { return jug_; }
    [[nodiscard]] engine::ui::Widget* getLid() const { return lid_; }
    [[nodiscard]] engine::ui::Widget* getSwitch() const { return switch_; }
    [[nodiscard]] engine::ui::Widget* getTank() const { return tank_; }
    // The coffee in the glass jug: 0 to 100 while it brews.
    [[nodiscard]] engine::ui::LoadingBar* getBrewedCoffee() const { return brewed_; }
    [[nodiscard]] const char* typeName() const override { return "MakeCoffeeBoilForm"; }

private:
    [[nodiscard]] engine::ui::Widget* toolOfStage() const;
    [[nodiscard]] engine::ui::Widget* coverOfStage() const;
    void placeLid();
    void pourCoffee();
    void pourWater();
    void putLidOn();
    void brew();
    void fillJug(float dt);
    // Back to its home, cover on, then out of the way to the right; then `then`.
    void takeAway(engine::ui::Widget* tool, engine::ui::Widget* cover, bool turnUpright,
                  std::function<void()> then);

    engine::ui::Widget* tin_ = nullptr;       // "Panel_Coffee"
    engine::ui::Widget* tinCover_ = nullptr;  // its "Img_Part1"
    engine::ui::Widget* powder_ = nullptr;    // its "Img_Part3"
    engine::ParticleSystemQuad* powderFall_ = nullptr;
    engine::ui::Widget* jug_ = nullptr;        // "Panel_Water"
    engine::ui::Widget* jugShadow_ = nullptr;  // its "Img_Part1"
    engine::ParticleSystemQuad* water_ = nullptr;
    engine::ui::Widget* machine_ = nullptr;  // "Panel_Mashine"
    engine::ui::Widget* lid_ = nullptr;      // "Img_Part6"
    engine::ui::Widget* lidSeat_ = nullptr;  // "Panel_Pot1"
    engine::ui::Widget* tank_ = nullptr;     // "Panel_Mashine_Collision"
    engine::ui::Widget* switch_ = nullptr;   // "Img_Part7"
    engine::ParticleSystemQuad* drip_ = nullptr;
    engine::ParticleSystemQuad* steam_ = nullptr;
    engine::ui::LoadingBar* brewed_ = nullptr;  // "LoadingBar_Brew"
    int stage_ = kAddCoffee;
    float brewing_ = 0;  // seconds the machine has brewed
};
