#include "app/LoadingForm.h"

#include "bridge/SoundManage.h"
#include "engine/core/Director.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "frame/LoadingLayout.h"
#include "hall/HomeForm.h"

namespace {
constexpr int kZSplash = 2;
constexpr const char* kSplash = "res/ShapImage.png";
}  // namespace

engine::Scene* LoadingForm::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (LoadingForm* form = createInst()) {
        scene->addChild(form);
    } else {
        // A broken loading layout must not keep the player from the game.
        scene->scheduleOnce(
            [](float) { engine::Director::instance().replaceScene(HomeForm::scene()); },
            snack::kLoadingSeconds, "loading_done");
    }
    return scene;
}

bool LoadingForm::init() {
    if (!Form::init()) return false;
    if (!snack::buildLoadingLayout(*this, [this] { goHome(); })) return false;
    const engine::Size window = getWindowSize();
    auto* splash = engine::LayerColor::create({255, 255, 255, 255}, window.width, window.height);
    // Without the picture the splash is still added, as a plain white sheet.
    if (engine::Sprite* picture = engine::Sprite::create(kSplash)) {
        picture->setPosition(window.width / 2, window.height / 2);
        splash->addChild(picture);
    }
    // Above the layout, which buildLoadingLayout adds at z 1.
    addChild(splash, kZSplash);
    SoundManage::instance()->playSound(RES_SOUND_LOADING);
    return true;
}

void LoadingForm::goHome() {
    // A second call must not build another home scene and replace the first.
    if (leaving_) return;
    leaving_ = true;
    engine::Director::instance().replaceScene(HomeForm::scene());
}
