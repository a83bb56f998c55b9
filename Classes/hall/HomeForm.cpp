#include "hall/HomeForm.h"

#include "app/GameScene.h"
#include "bridge/SoundManage.h"
#include "engine/core/Director.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/Button.h"

namespace {
constexpr engine::Color4B kBackground{243, 226, 196, 255};
}

engine::Scene* HomeForm::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (HomeForm* form = createInst()) scene->addChild(form);
    return scene;
}

bool HomeForm::init() {
    if (!Form::init()) return false;
    const engine::Size window = getWindowSize();
    addChild(engine::LayerColor::create(kBackground, window.width, window.height), -1);
    engine::ui::Button* start =
        engine::ui::Button::create("imgs/common/btn_plain.png", "imgs/common/btn_plain_press.png");
    if (!start) return false;
    start->setName("Btn_Start");
    start->setTitleText("Start");
    start->setTitleFontSize(30);
    start->setPosition(window.width / 2, window.height / 2);
    start->addTouchEventListener([this, start](engine::Ref*, engine::ui::Widget::TouchEventType t) {
        if (t == engine::ui::Widget::TouchEventType::BEGAN) {
            SoundManage::instance()->playSound(RES_SOUND_BUTTON);
            ButtonAction(start);
        } else if (t == engine::ui::Widget::TouchEventType::ENDED) {
            startGame();
        }
    });
    addChild(start);
    SoundManage::instance()->setDefaultScene(0);
    SoundManage::instance()->playMusic(RES_MUSIC_TITLE);
    return true;
}

void HomeForm::startGame() {
    if (starting_) return;
    starting_ = true;
    engine::Director::instance().replaceScene(GameScene::scene());
}
