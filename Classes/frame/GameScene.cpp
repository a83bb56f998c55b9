#include "frame/GameScene.h"

#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "engine/core/Director.h"
#include "engine/render/LayerColor.h"
#include "frame/ContentForms.h"
#include "frame/GameMenu.h"
#include "frame/GameSceneLoadingForm.h"
#include "frame/UIGuideForm.h"

namespace {
constexpr int kZBackground = -1, kZContent = 1, kZGuide = 2, kZMenu = 3;
constexpr engine::Color4B kBackground{120, 230, 240, 255};
constexpr int kBannerAd = 17;
}  // namespace

GameScene* GameScene::create() {
    return engine::createAutoreleased<GameScene>();
}

GameScene* GameScene::running() {
    return dynamic_cast<GameScene*>(engine::Director::instance().getRunningScene());
}

GameScene::~GameScene() = default;

bool GameScene::init() {
    if (!Scene::init()) return false;
    addChild(engine::LayerColor::create(kBackground), kZBackground);
    guideForm_ = snack::ContentForms::make(WINDOW_ID_GUIDE);
    if (guideForm_) addChild(guideForm_, kZGuide);
    menuForm_ = dynamic_cast<GameMenu*>(snack::ContentForms::make(WINDOW_ID_NAV_MENU));
    if (menuForm_) addChild(menuForm_, kZMenu);
    hallForm_ = snack::ContentForms::make(WINDOW_ID_HALL);
    showWinForm(WINDOW_ID_HALL);
    return true;
}

void GameScene::removeContentForm() {
    if (!contentForm_) return;
    Form* old = contentForm_;
    contentForm_ = nullptr;
    old->removeFromParentAndCleanup(true);  // the hall survives: the scene still holds it
}

void GameScene::showWinForm(int id) {
    if (id == WINDOW_ID_NONE || id > WINDOW_ID_SLOTS) return;
    SoundManage::instance()->stopSound();
    removeContentForm();
    currentWindow_ = id;
    if (id == WINDOW_ID_HALL) return finishLoading();
    contentForm_ = GameSceneLoadingForm::createInst();
    if (!contentForm_) return finishLoading();  // no loading screen: straight to the form
    addChild(contentForm_, kZContent);
    if (guideForm_) guideForm_->setVisible(false);
    if (menuForm_) menuForm_->setVisible(false);
}

void GameScene::finishLoading() {
    if (auto* guide = dynamic_cast<UIGuideForm*>(guideForm_)) guide->autoHideGuide();
    if (guideForm_) guideForm_->setVisible(true);
    if (menuForm_) menuForm_->setVisible(true);
    removeContentForm();
    SoundManage::instance()->stopSound();
    // Only the hall, the window cleaning and the station steps are content; any other window
    // (the menu bar's, the guide's) leaves the café without one.
    Form* next = nullptr;
    if (currentWindow_ == WINDOW_ID_HALL) {
        next = hallForm_.get();
    } else if (currentWindow_ == WINDOW_ID_CLEAN_WINDOW || isStationWindowId(currentWindow_)) {
        next = snack::ContentForms::make(static_cast<WINDOW_ID>(currentWindow_));
    }
    // A form that could not be built (broken resources) leaves the café without content.
    if (!next) return;
    showContent(next);
}

void GameScene::showContent(Form* form) {
    if (menuForm_ && currentWindow_ != WINDOW_ID_CLEAN_WINDOW) menuForm_->showAdPanelWith(0);
    contentForm_ = form;
    addChild(form, kZContent);
    if (menuForm_) {
        if (currentWindow_ == WINDOW_ID_HALL) {
            menuForm_->showHallMenu();
        } else {
            menuForm_->showGameMenu();
        }
    }
    // The cooking stations of the recipe table have their own music; the hall and its tasks
    // share the hall's.
    const bool stationMusic = isStationWindowId(currentWindow_);
    SoundManage::instance()->playMusic(stationMusic ? RES_MUSIC_STATION : RES_MUSIC_HALL);
    QuillSDK::instance()->showAD(kBannerAd);
}

void GameScene::addPopLayer(engine::Node* node, int z) {
    if (node) addChild(node, z);
}
