// The coffee's last station (window 16): a cup chosen from the list, coffee poured into it, a
// foam pattern chosen and milk poured over it. The cup and the foam go into the job's CoffeeData;
// the well-done pop-up then serves the coffee.
#pragma once

#include <array>
#include <functional>

#include "stations/StationForm.h"

class FQListItem;
class UIGuideForm;

namespace engine {
class ParticleSystemQuad;
namespace ui {
class ImageView;
}
}  // namespace engine

class MakeCoffeeDecorateForm : public StationFormOf<MakeCoffeeDecorateForm> {
public:
    static constexpr const char* kLayout = "ui/UI_MakeCoffee_Decorate.csb";
    static constexpr int kCupType = 1, kFoamType = 2;
    // The values follow the order of play: a choice at 0 and 2, each followed by its pour at 1 and
    // 3. Renumbering them would break that order.
    enum Step { kChooseCup = 0, kPourCoffee = 1, kChooseFoam = 2, kPourMilk = 3, kDone = 4 };
    static const std::array<const char*, 3> imgcupcoffee;

    MakeCoffeeDecorateForm() : StationFormOf(WINDOW_ID_COFFEE_DECORATE) {}

    bool createUI() override;
    void initDatas();
    void onScheduleGuide(float dt) override;
    void checkCollision();
    void onTouchToolCallBack(engine::Ref* sender, TouchType type);
    void onSelectedItem(FQListItem* item) override;

    [[nodiscard]] int getStep() const { return step_; }
    [[nodiscard]] engine::ui::Widget* getPot() const { return pot_.tool; }
    [[nodiscard]] engine::ui::Widget* getMilk() const { return milk_.tool; }
    [[nodiscard]] engine::ui::Widget* getCupTarget() const { return cupTarget_; }
    [[nodiscard]] engine::ui::ImageView* getCupPicture() const { return cupPicture_; }
    [[nodiscard]] engine::ui::ImageView* getCoffeeInCup() const { return coffee_; }
    [[nodiscard]] engine::ui::ImageView* getFoam() const { return foam_; }
    [[nodiscard]] const char* typeName() const override { return "MakeCoffeeDecorateForm"; }

private:
    struct Pourer {
        engine::ui::Widget* tool = nullptr;
        engine::ui::Widget* shadow = nullptr;  // "Img_Part1", hidden while held
        engine::ui::Widget* spout = nullptr;
        engine::ParticleSystemQuad* stream = nullptr;
    };
    bool findPourer(Pourer& pourer, const char* panel, const char* spout, const char* stream);
    [[nodiscard]] Pourer* pourerOfStep();
    void pickCup(FQListItem* item);
    void pickFoam(FQListItem* item);
    void bringTool(Pourer& pourer);
    void pour(Pourer& pourer, std::function<void()> done);
    void pourCoffee();
    void pourMilk();
    void takeAway(Pourer& pourer);
    void showPourGuide(UIGuideForm& overlay, const Pourer& pourer) const;

    engine::ui::Widget* cup_ = nullptr;  // "Panel_Cup"
    engine::ui::ImageView* cupPicture_ = nullptr;
    engine::ui::ImageView* coffee_ = nullptr;
    engine::ui::ImageView* foam_ = nullptr;
    engine::ui::Widget* cupTarget_ = nullptr;  // "Panel_Collision_Cup"
    Pourer pot_{}, milk_{};
    int step_ = kChooseCup;
    bool picked_ = false;
};
