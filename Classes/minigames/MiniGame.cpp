// The game list: three items, each opening its game's preview; closing reports whether a game
// was started since the package was entered.
#include "minigames/MiniGame.h"

#include <algorithm>
#include <string>

#include "engine/anim/LayoutReader.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "minigames/MiniGTools.h"
#include "minigames/MiniGamePreview.h"
#include "minigames/MiniGameTable.h"
#include "minigames/MiniLoadingLayer.h"

using engine::ui::Widget;

namespace {
// Shows the game list and handles leaving the package. loadMiniGame puts the loading layer on
// stage, and that layer later swaps in createScene's list. Releasing an item replaces the list
// with that game's preview. The close button and the back key both end in leave, which reads the
// saved run flag and reports it once. The flag links the screens: entering from the host clears
// it, and the preview sets it when a game starts.
constexpr const char* kLayout = "Minigames/Mini_UI_List.json";
// Fractions of the window width, one for each game index: in a window 1000 wide the items stand at
// x 200, 500 and 800.
constexpr float kItemX[kMiniGameCount] = {0.2f, 0.5f, 0.8f};
constexpr float kPressScale = 1.1f;
}  // namespace

engine::Scene* MiniGame::loadMiniGame(bool fromHost) {
    // Only an entry from the host forgets an earlier start. The preview's back key comes through
    // here with false, so a game started in this visit still counts when the list is closed.
    if (fromHost) {
        engine::UserDefault::instance().setBoolForKey(kSaveKeyMiniGameRun, false);
        engine::UserDefault::instance().flush();
    }
    return mini::sceneWith(MiniLoadingLayer::create());
}

engine::Scene* MiniGame::createScene() {
    return mini::sceneWith(MiniGame::create());
}

MiniGame* MiniGame::create() {
    auto* layer = new MiniGame();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MiniGame::init() {
    if (!engine::Layer::init()) return false;
    buildUi();
    MiniGTools::getInstance()->showNormalPopAd();
    MiniGTools::getInstance()->showBannerAd();
    return true;
}

void MiniGame::buildUi() {
    root_ = mini::loadLayout(kLayout);
    if (!root_) return;
    addChild(root_);
    const engine::Size win = mini::winSize();
    mini::sizeToTexture(mini::widget(root_, "Img_Title"), "Minigames/Common/minigame_title_cn.png");
    mini::toMiddleAcross(mini::widget(root_, "Img_Title"));
    mini::coverWindow(mini::widget(root_, "Image_Bg"));
    Widget* top = mini::widget(root_, "Panel_Top");
    mini::toTopEdge(top);
    Widget* close = mini::widget(root_, "Button_Close");
    mini::toRightEdge(close, 10);
    mini::onRelease(close, [this] { onClose(); });
    if (Widget* bar = mini::widget(root_, "Image_Bar")) {
        bar->setPosition(0, win.height - bar->getContentSize().height / 2);
        bar->setScaleX(win.width / std::max(1.0f, bar->getContentSize().width));
    }
    buildList();
}

void MiniGame::buildList() {
    auto* list = dynamic_cast<engine::ui::ListView*>(mini::widget(root_, "ListView_Items"));
    if (!list) return;
    const engine::Size win = mini::winSize();
    Widget* top = mini::widget(root_, "Panel_Top");
    const float topHeight = top ? top->getContentSize().height : 0;
    // The list gets the height that the top panel leaves: 640 with a panel of 100 gives 540.
    list->setContentSize({win.width, win.height - topHeight});
    list->removeAllItems();
    // All the items sit side by side in this one row, loaded by name from the same layout, so the
    // list itself holds a single entry.
    auto* row = dynamic_cast<Widget*>(engine::LayoutReader::createNode(kLayout, "Panel_Row"));
    if (!row) return;
    row->setContentSize({win.width, row->getContentSize().height});
    list->pushBackCustomItem(row);
    for (int index = 0; index < kMiniGameCount; ++index) {
        // Widget names count from 1 and game indices from 0, so index 0 is Item_1. A missing item
        // is skipped without shifting the indices of the others.
        Widget* item = mini::widget(row, "Item_" + std::to_string(index + 1));
        if (!item) continue;
        item->setPositionX(kItemX[index] * win.width);
        setUpItem(item, index);
    }
}

void MiniGame::setUpItem(Widget* item, int index) {
    // The row is used without a null test, so index must lie between 0 and kMiniGameCount - 1, as
    // buildList's loop ensures.
    const MiniGameInfo* info = miniGameInfo(index);
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(item))
        image->loadTexture(info->listImage);
    // The tag carries the game index to the touch handler, which reads it back on release.
    item->setTag(index);
    item->setTouchEnabled(true);
    item->addTouchEventListener([item](engine::Ref*, Widget::TouchEventType type) {
        switch (type) {
            case Widget::TouchEventType::BEGAN:
                item->setScale(kPressScale);
                break;
            case Widget::TouchEventType::MOVED:
            // A move only undoes the press scale. A release that still arrives as ENDED opens the
            // preview.
            case Widget::TouchEventType::CANCELED:
                item->setScale(1.0f);
                break;
            case Widget::TouchEventType::ENDED:
                item->setScale(1.0f);
                MiniGTools::getInstance()->playEffect(EFFECT_BUTTON);
                MiniGTools::getInstance()->gameStart(item->getTag());
                engine::Director::instance().replaceScene(
                    MiniGamePreview::createScene(item->getTag()));
                break;
        }
    });
}

void MiniGame::onClose() {
    MiniGTools::getInstance()->playEffect(EFFECT_BUTTON);
    setKeyboardEnabled(false);
    MiniGTools::delayEnableWidget(mini::widget(root_, "Button_Close"));
    leave();
}

void MiniGame::onBackKey() {
    leave();
}

void MiniGame::leave() {
    // The close button and the back key can both get here, and a second pass would report the
    // result twice.
    if (left_) return;  // the scene goes only at the next frame
    left_ = true;
    const bool played = engine::UserDefault::instance().getBoolForKey(kSaveKeyMiniGameRun, false);
    MiniGTools::getInstance()->returnGameMainScene(played ? MiniGTools::kResultPlayed
                                                          : MiniGTools::kResultNotPlayed);
}
