// The loading screen: built when it enters the stage, its dots ticking every 0.2 s.
#include "minigames/MiniLoadingLayer.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/ui/Widget.h"
#include "minigames/MiniGTools.h"
#include "minigames/MiniGame.h"

using engine::ui::Widget;

namespace {
// Shows the loading picture for a fixed time and then opens the game list. Nothing is built until
// the layer enters the stage, when onEnter makes the widgets and starts two timers. One advances
// the dots, and the other fires once, stops the first, hides the native ad and replaces the scene.
constexpr int kDots = 3;
}

MiniLoadingLayer* MiniLoadingLayer::create() {
    return engine::createAutoreleased<MiniLoadingLayer>();
}

bool MiniLoadingLayer::init() {
    return engine::Layer::init();
}

void MiniLoadingLayer::onEnter() {
    mini::MiniLayer::onEnter();
    // A layer can enter the stage more than once, and a second pass would add another set of
    // widgets.
    if (built_) return;
    built_ = true;
    buildUi();
    for (int i = 1; i <= kDots; ++i) {
        if (Widget* dot = mini::widget(root_, "Image_Loading_Dot" + std::to_string(i)))
            dot->setVisible(false);
    }
    schedule([this](float) { tick(); }, kDotStep, "loading_tick");
    scheduleOnce([this](float) { onFinishLoadingCallbakc(); }, kShowTime, "loading_done");
}

void MiniLoadingLayer::buildUi() {
    root_ = mini::loadLayout("Minigames/Mini_UI_Loading.json");
    if (!root_) return;
    root_->setTouchEnabled(true);
    // The layout's root takes the touches itself, so they do not reach what lies beneath.
    root_->setSwallowTouches(true);
    addChild(root_);
    mini::sizeToTexture(mini::widget(root_, "Image_Loading_Hand"),
                        "Minigames/Loading/mini_ui_loading_title_cn.png");
    mini::sizeToTexture(mini::widget(root_, "Image_Loading_Dot1"),
                        "Minigames/Loading/mini_ui_loading_spot_cn.png");
    mini::coverWindow(mini::widget(root_, "Image_Bg"));
    if (Widget* loading = mini::widget(root_, "Image_Loading")) {
        const engine::Size win = mini::winSize();
        loading->setPosition(win.width / 2, win.height / 2);
        if (MiniGTools::getInstance()->isNativeAdLoaded()) {
            // With an ad ready, the picture moves down by half its height: in a window 640 high, a
            // picture of 200 goes from y 320 to 220.
            loading->setPositionY(win.height / 2 - loading->getContentSize().height / 2);
            MiniGTools::getInstance()->showLoadingNativeAd();
        }
    }
}

void MiniLoadingLayer::tick() {
    for (int i = 0; i < kDots; ++i) {
        // The number of visible dots runs 0, 1, 2, 3 and starts over: a counter of 6 gives 6 % 4 =
        // 2 and shows the first two, and 8 shows none. One round takes four ticks, or 0.8 s.
        if (Widget* dot = mini::widget(root_, "Image_Loading_Dot" + std::to_string(i + 1)))
            dot->setVisible(i < counter_ % (kDots + 1));
    }
    ++counter_;
}

void MiniLoadingLayer::onFinishLoadingCallbakc() {
    unschedule("loading_tick");
    MiniGTools::getInstance()->hideNativeAd();
    engine::Director::instance().replaceScene(MiniGame::createScene());
}
