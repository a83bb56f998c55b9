// The package's loading screen: a hand with three dots that fill one by one, for three seconds,
// then the game list.
#pragma once

#include "minigames/MiniUi.h"

namespace engine::ui {
class Widget;
}

class MiniLoadingLayer : public mini::MiniLayer {
public:
    static constexpr float kShowTime = 3.0f;
    static constexpr float kDotStep = 0.2f;

    static MiniLoadingLayer* create();
    bool init() override;
    void onEnter() override;
    [[nodiscard]] const char* typeName() const override { return "MiniLoadingLayer"; }

private:
    void buildUi();
    void tick();
    void onFinishLoadingCallbakc();

    engine::ui::Widget* root_ = nullptr;
    int counter_ = 0;
    bool built_ = false;
};
