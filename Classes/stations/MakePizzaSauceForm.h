// The pizza's first station (window 17): the brush dipped in the sauce pot paints the dough,
// then three toppings (layers 11, 12 and 13) are picked from the ingredient list with the menu
// bar's Next between the layers, and Next after the last leads to the bake station.
#pragma once

#include "stations/StationForm.h"

class FQListItem;
class PizzaItem;

class MakePizzaSauceForm : public StationFormOf<MakePizzaSauceForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakePizza_Sauce.csb";
    static constexpr int kFirstLayer = 11, kLastLayer = 13;
    static constexpr int kFullBrush = 255;
    static constexpr float kSpreadSound = 0.5f;

    MakePizzaSauceForm() : StationFormOf(WINDOW_ID_PIZZA_SAUCE) {}

    bool createUI() override;
    void initDatas();
    void onScheduleGuide(float dt) override;
    void checkCollision();
    void onTouchBrushCallBack(engine::Ref* sender, TouchType type);
    void onSelectedItem(FQListItem* item) override;
    void resetAndShowData();

    [[nodiscard]] int getSauce() const { return sauce_; }
    [[nodiscard]] int getLayer() const { return layer_; }
    [[nodiscard]] PizzaItem* getPizza() const { return pizza_; }
    [[nodiscard]] const char* typeName() const override { return "MakePizzaSauceForm"; }

private:
    void setSauce(int sauce);
    void spreadSound();
    void releaseBrush();
    void clearAway();

    engine::ui::Widget* dish_ = nullptr;         // "Panel_Dish"
    engine::ui::Widget* pizzaPanel_ = nullptr;   // its "Panel_Pizza"
    engine::ui::Widget* bottle_ = nullptr;       // "Panel_Bottle"
    engine::ui::Widget* bottleMouth_ = nullptr;  // its "Panel_Collision"
    engine::ui::Widget* brush_ = nullptr;        // "Panel_Brush"
    engine::ui::Widget* brushSauce_ = nullptr;   // its "Img_Part2"
    engine::ui::Widget* brushTip_ = nullptr;     // its "Panel_Collision"
    PizzaItem* pizza_ = nullptr;
    int layer_ = kFirstLayer;
    int sauce_ = 0;
    bool soundPlaying_ = false;
    bool pickedInLayer_ = false;
};
