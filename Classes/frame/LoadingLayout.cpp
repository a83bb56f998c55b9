#include "frame/LoadingLayout.h"

#include "engine/anim/LayoutReader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/ui/LoadingBar.h"
#include "frame/Form.h"
#include "frame/GTools.h"
#include "frame/ScreenMetrics.h"

namespace snack {

namespace {
constexpr const char* kLayout = "ui/UI_Loading.csb";
constexpr const char* kSkeletonJson = "skeleton/loading/loading.json";
constexpr const char* kSkeletonAtlas = "skeleton/loading/loading.atlas";

void fitBackground(engine::Node* root) {
    engine::Node* background = Form::getChildWidgetByName(root, "Img_Bg");
    if (!background) return;
    GTools::layoutScale(background);
    background->setPosition(background->getPositionX() * GAME_SCALE_X,
                            background->getPositionY() * GAME_SCALE_Y);
}

// The panel itself stays invisible; its children (the bar) and the skeleton show.
void placeLoadingPanel(engine::Node* root, const engine::Size& window) {
    engine::Node* panel = Form::getChildWidgetByName(root, "Img_Bg_Loading");
    if (!panel) return;
    panel->setCascadeOpacityEnabled(false);
    panel->setOpacity(0);
    panel->setPosition(window.width * 0.5f, window.height * 0.3f);
    auto* skeleton = engine::SkeletonAnimation::createWithFile(kSkeletonJson, kSkeletonAtlas, 1.0f);
    if (!skeleton) return;
    skeleton->setAnimation(0, "animation", true);
    const engine::Size size = panel->getContentSize();
    skeleton->setPosition(0.5f * size.width * panel->getScaleX(),
                          3.0f * size.height * panel->getScaleY());
    panel->addChild(skeleton);
}

// A marker glides across the bar's width; each frame the bar shows how far it has come.
void startBarFill(Form& form, engine::Node* root) {
    auto* bar = Form::findWidget<engine::ui::LoadingBar>(root, "Loadbar_Loading");
    engine::Node* marker = Form::getChildWidgetByName(root, "Img_Current_Percent");
    if (!bar || !marker) return;
    const float width = bar->getContentSize().width;
    marker->setPositionX(0);
    marker->runAction(engine::MoveBy::create(kLoadingSeconds, {width, 0}));
    bar->setPercent(0);
    form.schedule(
        [bar, marker, width](float) {
            if (width > 0) bar->setPercent(marker->getPositionX() / width * 100.0f);
        },
        "loading_bar");
}
}  // namespace

bool buildLoadingLayout(Form& form, std::function<void()> done) {
    engine::Node* root = engine::LayoutReader::createNode(kLayout);
    if (!root) return false;
    form.addChild(root, 1);
    fitBackground(root);
    placeLoadingPanel(root, form.getWindowSize());
    startBarFill(form, root);
    form.scheduleOnce([done = std::move(done)](float) { done(); }, kLoadingSeconds, "loading_done");
    return true;
}

}  // namespace snack
