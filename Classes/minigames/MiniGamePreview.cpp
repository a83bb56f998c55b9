// The preview screen between the list and a game.
#include "minigames/MiniGamePreview.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/ImageView.h"
#include "minigames/MiniGTools.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameTable.h"

using engine::ui::Widget;

// Shows one game's pictures and starts that game. The index given to createScene is kept in the
// layer and picks both the table row whose pictures buildUi loads and the layer that onStart
// builds. Starting a game records the run flag and replaces this scene, while the back key returns
// to the list by way of the loading screen.
engine::Scene* MiniGamePreview::createScene(int index) {
    return mini::sceneWith(MiniGamePreview::create(index));
}

MiniGamePreview* MiniGamePreview::create(int index) {
    auto* layer = new MiniGamePreview(index);
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MiniGamePreview::init() {
    if (!engine::Layer::init()) return false;
    buildUi();
    return true;
}

void MiniGamePreview::buildUi() {
    root_ = mini::loadLayout("Minigames/Mini_UI_Select.json");
    if (!root_) return;
    addChild(root_);
    const engine::Size win = mini::winSize();
    Widget* preview = mini::widget(root_, "Image_Preview");
    mini::sizeToTexture(preview, "Minigames/Common/mini_ui_preview_cn.png");
    if (preview) preview->setPosition(win.width / 2, win.height / 2);
    mini::coverWindow(mini::widget(root_, "Image_Bg"));
    mini::toTopEdge(mini::widget(root_, "Panel_Top"));
    Widget* start = mini::widget(root_, "Button_Start");
    mini::toRightEdge(start, 10);
    mini::onRelease(start, [this] { onStart(); });
    if (Widget* bar = mini::widget(root_, "Image_Bar")) {
        bar->setPosition(0, win.height - bar->getContentSize().height / 2);
        bar->setScaleX(win.width / std::max(1.0f, bar->getContentSize().width));
    }
    const MiniGameInfo* info = miniGameInfo(index_);
    if (!info) return;
    if (auto* game = dynamic_cast<engine::ui::ImageView*>(mini::widget(root_, "Image_Game"))) {
        game->loadTexture(info->previewImage);
        game->ignoreContentAdaptWithSize(true);
    }
    if (auto* name =
            dynamic_cast<engine::ui::ImageView*>(mini::widget(root_, "Image_Name_Title"))) {
        name->loadTexture(info->nameImage);
        name->ignoreContentAdaptWithSize(true);
        mini::toMiddleAcross(name);
    }
}

void MiniGamePreview::onStart() {
    MiniGTools::getInstance()->playEffect(EFFECT_BUTTON);
    engine::Node* game = createGameLayer(index_);
    // The layer is built before anything else changes, so a failed build leaves the preview on
    // stage and the run flag as it was.
    if (!game) return;
    MiniGTools::getInstance()->preloadAllEffect();
    // MiniGame::leave reads this flag. It is set at the start of a game, so a game given up
    // halfway also counts as played.
    engine::UserDefault::instance().setBoolForKey(kSaveKeyMiniGameRun, true);
    engine::Director::instance().replaceScene(mini::sceneWith(game));
}

void MiniGamePreview::onBackKey() {
    // Passing false keeps the run flag, which entering from the host would clear.
    engine::Director::instance().replaceScene(MiniGame::loadMiniGame(false));
}
