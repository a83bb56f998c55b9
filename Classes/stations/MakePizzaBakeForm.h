// The pizza's second station (window 18): cheese shaken over the pizza, the pizza dragged into
// the oven, the switch, the oven timer, and the well-done pop-up that serves the pizza.
#pragma once

#include "stations/OvenTimer.h"
#include "stations/StationForm.h"

class PizzaItem;

class MakePizzaBakeForm : public StationFormOf<MakePizzaBakeForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakePizza_Bake.csb";
    static constexpr int kBakeWaitFrom = 3, kBakeWaitSpan = 6;  // 3 to 8 whole seconds
    static constexpr float kPizzaOvenScale = 0.58f;
    static constexpr float kShakerArrive = 1.0f, kFirstTool = 1.5f;
    static const OvenTimer::Faces kFaces;

    MakePizzaBakeForm() : StationFormOf(WINDOW_ID_PIZZA_BAKE) {}

    bool createUI() override;
    void initData();
    void onScheduleGuide(float dt) override;
    void checkCollision();
    void onClickedCheeseCallBack(engine::Ref* sender);
    void onTouchPizzaCallBack(engine::Ref* sender, TouchType type);
    void onClickedSwitchCallBack(engine::Ref* sender);

    [[nodiscard]] PizzaItem* getPlatePizza() const { return platePizza_; }
    [[nodiscard]] PizzaItem* getOvenPizza() const { return ovenPizza_; }
    [[nodiscard]] const OvenTimer& getOvenTimer() const { return oven_; }
    [[nodiscard]] bool isPizzaInOven() const { return pizzaIn_; }
    [[nodiscard]] const char* typeName() const override { return "MakePizzaBakeForm"; }

private:
    void placePizzas();
    void shakeCheese();
    void putPizzaIn();
    void pizzaBaked();
    void bakeDone();

    engine::ui::Widget* ovenBox_ = nullptr;    // "Panel_Mashine"
    engine::ui::Widget* ovenCatch_ = nullptr;  // its "Panel_Collision"
    engine::ui::Widget* plate_ = nullptr;      // "Panel_Pizza"
    engine::ui::Widget* ovenSlot_ = nullptr;   // "Panel_Pizza_0"
    engine::ui::Widget* shaker_ = nullptr;     // "Panel_Cheese"
    engine::Node* cheeseFall_ = nullptr;       // its "Particle_1"
    engine::ui::Widget* switch_ = nullptr;     // "Img_Part8_0"
    PizzaItem* platePizza_ = nullptr;
    PizzaItem* ovenPizza_ = nullptr;
    OvenTimer oven_;
    bool pizzaIn_ = false;
};
