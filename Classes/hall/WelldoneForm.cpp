// The well-done pop-up: its trophy and light, the cheers, and the one button that leads on.
#include "hall/WelldoneForm.h"

#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/ui/Widget.h"
#include "frame/GTools.h"
#include "frame/GameMenu.h"
#include "frame/GameScene.h"

using engine::ui::Widget;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {
// Builds the pop-up in init, from the layout through title and button to the sounds, and show then
// puts it on the running scene. It can close in two ways, by the button through onClose or from
// outside through closeForm. Both share `closing_`, so the closing action starts once, and only
// the button's way runs the callback and the ad.
constexpr const char* kLayout = "ui/UI_WellDone.csb";
constexpr const char* kSkeletonJson = "skeleton/welldone/welldone.json";
constexpr const char* kSkeletonAtlas = "skeleton/welldone/welldone.atlas";
constexpr int kZLight = -1, kZSkeleton = 10;

// Its children keep their own opacity.
void makeTransparentItself(engine::Node* node) {
    // With cascading on, opacity 0 would also hide the children, such as the skeleton that is
    // added to the title.
    if (!node) return;
    node->setCascadeOpacityEnabled(false);
    node->setOpacity(0);
}
}  // namespace

bool WelldoneForm::init() {
    if (!Form::init()) return false;
    root_ = engine::LayoutReader::createNode(kLayout);
    // Without the layout init fails before a sound is played or the menu is hidden.
    if (!root_) return false;
    addChild(root_);
    if (Widget* centre = getChildWidgetByName(root_, "Img_Center")) {
        const engine::Size window = getWindowSize();
        centre->setPosition(window.width / 2, window.height / 2);
        makeTransparentItself(centre);
    }
    setUpTitle();
    setUpCloseButton();
    playCheers();
    if (GameScene* game = GameScene::running()) {
        if (GameMenu* menu = game->getNavForm()) menu->setVisible(false);
    }
    return true;
}

void WelldoneForm::setUpTitle() {
    Widget* board = getChildWidgetByName(root_, "Panel_Board_Up");
    Widget* title = board ? getChildWidgetByName(board, "Img_Title") : nullptr;
    makeTransparentItself(title);
    if (Widget* light = board ? getChildWidgetByName(board, "Img_Title_Light") : nullptr) {
        light->setLocalZOrder(kZLight);
        // Turning and fading are separate actions, so they run side by side: a full turn takes 5 s
        // and the light is fully in after 2 s.
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurn, 360)));
        light->setOpacity(0);
        light->runAction(engine::FadeIn::create(kLightFadeIn));
    }
    skeleton_ = engine::SkeletonAnimation::createWithFile(kSkeletonJson, kSkeletonAtlas, 1.0f);
    if (!skeleton_ || !title) return;
    skeleton_->setAnimation(0, "animation1", false);
    // Queued behind "animation1", which plays once; "animation2" then loops for as long as the
    // form is up.
    skeleton_->addAnimation(0, "animation2", true);
    const engine::Size size = title->getContentSize();
    skeleton_->setPosition(size.width / 2 * title->getScaleX(),
                           size.height / 2 * title->getScaleY());
    title->addChild(skeleton_, kZSkeleton);
}

void WelldoneForm::setUpCloseButton() {
    Widget* board = getChildWidgetByName(root_, "Panel_Board_Down");
    Widget* button = board ? getChildWidgetByName(board, "Btn_Close") : nullptr;
    if (!button) return;
    button->ignoreContentAdaptWithSize(true);
    button->addTouchEventListener([this, button](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) {
            ButtonAction(button);
            SoundManage::instance()->playSound(RES_SOUND_BUTTON);
        } else if (type == TouchType::ENDED) {
            delayEnableWidget(button, kTapLock);
            // The close comes 0.3 s after the release, inside the 0.5 s given to the tap lock.
            // Should onClose still be reached twice, `closing_` stops the second call.
            delayExecute(this, kCloseDelay, [this] { onClose(); });
        }
    });
    delayShowNode(button, kButtonDelay, 1, false);
    // Shown at its full size only after the delay; until then it must not take a tap either.
    button->setTouchEnabled(false);
    delayExecute(this, kButtonDelay, [button] { button->setTouchEnabled(true); });
}

void WelldoneForm::playCheers() {
    SoundManage::instance()->playSound(kSoundFanfare);
    delayExecute(this, kCheerDelay, [] {
        // The -1 offsets a draw that starts at 1: a draw of 1 plays sound 503 and a draw of 6
        // plays 508.
        SoundManage::instance()->playSound(kFirstCheer - 1 + GTools::random(1, kCheers));
    });
}

void WelldoneForm::show() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return;
    // Looks only among the scene's direct children, and does so before this form is added.
    if (engine::Node* box = scene->getChildByTag(kMessageBoxTag)) box->removeFromParent();
    if (auto* game = dynamic_cast<GameScene*>(scene)) {
        game->addPopLayer(this, kPopZ);
    } else {
        scene->addChild(this, kPopZ);
    }
}

void WelldoneForm::onClose() {
    if (closing_) return;
    closing_ = true;
    closeFormAction(root_, true, "Panel_Game", "Img_Center", [this](engine::Node*) {
        // The callback runs before the ad is requested, so whatever the caller planned next is
        // under way first.
        if (callback_) callback_();
        QuillSDK::instance()->showAD(kCloseAd);
    });
}

void WelldoneForm::closeForm(const std::any& object) {
    Form::closeForm(object);
    // The base class is told on every call, but the closing action is skipped if the button has
    // already started it.
    if (closing_) return;
    closing_ = true;
    closeFormAction(root_, true, "Panel_Game", "Img_Center");
}
