// The night screen: silence, the sleeping café between two shades of dark, the lullaby, and the
// fade into the next day.
#include "hall/NightSceneForm.h"

#include <algorithm>

#include "bridge/SoundManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/LayerColor.h"
#include "engine/render/TransitionFade.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/LayoutTexts.h"
#include "frame/ResourceManager.h"

namespace {
constexpr const char* kLayout = "ui/UI_Night.csb";
constexpr const char* kSkeletonJson = "skeleton/home/fengmian/fengmian.json";
constexpr const char* kSkeletonAtlas = "skeleton/home/fengmian/fengmian.atlas";
constexpr engine::Color3B kNight{29, 26, 51};      // the shade's own colour
constexpr engine::Color4B kSky{43, 58, 107, 255};  // the night picture's sky, beside it
constexpr int kCentre = 5;
constexpr float kZzzRise = 1.2f;
constexpr float kNightWithoutShades = 4.0f;

// The sleepy letters rise a little and fade, over and over.
void floatZzz(engine::Node* zzz) {
    if (!zzz) return;
    const engine::Vec2 home = zzz->getPosition();
    zzz->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::Spawn::create({engine::MoveBy::create(kZzzRise, {12, 24}),
                                                         engine::FadeTo::create(kZzzRise, 60)}),
                                  engine::CallFunc::create([zzz, home] {
                                      zzz->setPosition(home);
                                      zzz->setOpacity(255);
                                  })})));
}
// The picture fills any window shape, cut at the edges rather than framed by bars.
void coverWindow(engine::Node* picture, const engine::Size& window) {
    if (!picture) return;
    const engine::Size size = picture->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    picture->setScale(std::max(window.width / size.width, window.height / size.height));
}
}  // namespace

engine::Scene* NightScene::scene() {
    auto* scene = new NightScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    if (NightSceneForm* form = NightSceneForm::createInst()) scene->addChild(form);
    return scene;
}

bool NightSceneForm::init() {
    if (!Form::init()) return false;
    SoundManage::instance()->stopMusic();
    root_ = engine::LayoutReader::createNode(kLayout);
    if (!root_) return false;
    snack::applyLayoutTexts(kLayout, root_);
    const engine::Size window = getWindowSize();
    addChild(engine::LayerColor::create(kSky, window.width, window.height), -1);
    addChild(root_);
    if (engine::ui::Widget* centre = getChildWidgetByName(root_, "Img_Center")) {
        centre->setCascadeOpacityEnabled(false);
        centre->setOpacity(0);
        GTools::autoLayoutNode(centre, {kCentre});
        coverWindow(getChildWidgetByName(centre, "Img_Night"), window);
    }
    floatZzz(getChildWidgetByName(root_, "Img_Zzz"));
    addSkeleton();
    SoundManage::instance()->playSound(kSound);
    return true;
}

void NightSceneForm::addSkeleton() {
    skeleton_ = engine::SkeletonAnimation::createWithFile(kSkeletonJson, kSkeletonAtlas, 1.0f);
    if (!skeleton_) {
        // Without its shades the night still ends.
        delayExecute(this, kNightWithoutShades, [this] { startNewDay(); });
        return;
    }
    skeleton_->setAnimation(0, "heizhuanbai", false);
    skeleton_->addAnimation(0, "baizhuanhei", false);
    skeleton_->setPosition(0, 0);
    addChild(skeleton_);
    GTools::layoutScale(skeleton_);
    // The first completion is the dark lifting; the second, the dark coming back.
    skeleton_->setCompleteListener([this](int, int) {
        if (++completions_ == 2) startNewDay();
    });
}

void NightSceneForm::startNewDay() {
    if (leaving_) return;
    leaving_ = true;
    engine::Director::instance().replaceScene(
        engine::TransitionFade::create(kFadeToDay, GameScene::scene(), kNight));
}

NightScene::~NightScene() {
    ResourceManager::getInstance()->delayClearMemory();
}
