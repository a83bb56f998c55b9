// One donut on the decorating tray: the fried donut with its sauce and candy layers.
#pragma once

#include "data/Player.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

class DonutItem : public engine::ui::Widget {
public:
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kCandyWait = 0.1f;

    static DonutItem* create() { return engine::createAutoreleased<DonutItem>(); }
    bool init() override;

    void setItem(const DonutData& data);
    [[nodiscard]] int getSauce() const { return sauce_; }
    [[nodiscard]] int getCandy() const { return candy_; }
    void fresh();
    // Brings the layer in with a fade, or takes it away at once.
    void showSauceAni(bool show);
    void showCandyAni(bool show);

    [[nodiscard]] engine::Node* getRootNode() const { return root_; }
    [[nodiscard]] const char* typeName() const override { return "DonutItem"; }

private:
    void showLayer(const char* name, bool show, float wait);

    int sauce_ = 0;
    int candy_ = 0;
    engine::Node* root_ = nullptr;
};
