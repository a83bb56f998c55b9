#include "hall/NavMenuForm.h"

#include <algorithm>
#include <cstdio>

#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "data/SaveManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"

using engine::ui::Widget;

namespace {
constexpr const char* kLayout = "ui/UI_NavMenu.csb";
constexpr int kBlockerZ = 10;
constexpr float kWheelGap = 12;  // between the wheel's button and the coin board

// Does nothing when the widget is null or not a Text, since the cast then yields null, so callers
// can pass a lookup result straight in.
void setText(Widget* widget, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(widget)) label->setString(text);
}
}  // namespace

// The observers' callbacks capture this object, so they have to be gone before it is. All were
// added with this as their key, which lets one call remove them.
NavMenuForm::~NavMenuForm() {
    engine::NotificationCenter::instance().removeAllObservers(this);
}

// Searches by name from root_ on each call, so it is of use only once init has set root_. Callers
// test the result before dereferencing it.
Widget* NavMenuForm::widget(const char* name) const {
    return getChildWidgetByName(root_, name);
}

// Without a running GameScene this gives WINDOW_ID_NONE, so a comparison with a particular window
// simply fails.
int NavMenuForm::currentWindow() const {
    const GameScene* cafe = GameScene::running();
    return cafe ? cafe->getCurrentForm() : WINDOW_ID_NONE;
}

// The layout has to be loaded before the build steps, because they find their widgets through
// root_. Both early returns come before the observers are added, so a failed init leaves no
// subscription behind.
bool NavMenuForm::init() {
    if (!Form::init()) return false;
    setBackKeyEnabled(false);  // the hall and the stations pass the back key on as a request
    root_ = engine::LayoutReader::createNode(kLayout);
    if (!root_) return false;
    addChild(root_);
    buildHallMenu();
    buildGameMenu();
    buildBoards();
    buildAdPanel();
    if (Widget* blocker = widget("Panel_TouchEnabled")) {
        blocker->setLocalZOrder(kBlockerZ);
        blocker->setTouchEnabled(true);
        blocker->setVisible(false);
    }
    bindButtons();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch folds the menu away only while the hall panel is visible, the menu is open and
    // menuBusy_ is clear. Returning false leaves the touch unclaimed, so closing the menu doesn't
    // swallow the tap.
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        Widget* hall = widget("Panel_HallMenu");
        if (hall && hall->isVisible() && menuOpen_ && !menuBusy_) hideMenu();
        return false;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
    observeNotifications();
    return true;
}

void NavMenuForm::buildHallMenu() {
    for (const char* name : {"Btn_Open", "Btn_Close", "Btn_Home", "Btn_Set"}) {
        Widget* w = widget(name);
        setHomePosition(w);
        GTools::layoutTop(w);
    }
    for (const char* name : {"Btn_Capture", "Btn_SoundOn", "Btn_SoundOff"}) {
        Widget* w = widget(name);
        GTools::layoutTop(w);
        setHomePosition(w);
    }
    for (const char* name :
         {"Btn_Close", "Btn_Home", "Btn_Capture", "Btn_Set", "Btn_SoundOn", "Btn_SoundOff"}) {
        if (Widget* w = widget(name)) w->setVisible(false);
    }
    if (Widget* rate = widget("Img_Rate")) {
        rate->setTouchEnabled(true);
        GTools::autoLayoutNode(rate, {4});
        rate->setVisible(!SaveManage::instance()->getBoolSave(SAVE_ID_BOOL_IS_RATE_OK, false) &&
                         QuillSDK::instance()->getIsShowRateEntery());
    }
    if (Widget* round = widget("Panel_RoundCoin")) round->setVisible(true);
}

void NavMenuForm::buildGameMenu() {
    if (Widget* game = widget("Panel_GameMenu")) game->setVisible(false);
    Widget* back = widget("Btn_Back");
    GTools::layoutTop(back);
    setHomePosition(back);
    if (back) back->setTouchEnabled(true);
    // Btn_Hall takes over the place of Btn_Back, so this has to follow the layoutTop call that
    // moves Btn_Back. Sharing one spot, the two are not meant to be seen together.
    if (Widget* hall = widget("Btn_Hall")) {
        if (back) hall->setPosition(back->getPosition());
        hall->setVisible(false);
    }
    Widget* next = widget("Btn_Next");
    GTools::layoutRight(next);
    setHomePosition(next);
    if (next) next->setVisible(false);
}

void NavMenuForm::buildBoards() {
    const float width = getWindowSize().width;
    if (Widget* coins = widget("Img_Coin_Bg")) {
        coins->ignoreContentAdaptWithSize(true);
        GTools::layoutTop(coins);
        coins->setPositionX(width - coins->getContentSize().width / 2 - 15);
    }
    if (Widget* add = widget("Label_AddCoin")) add->setVisible(false);
    if (Widget* calendar = widget("Img_Calendar")) {
        calendar->ignoreContentAdaptWithSize(true);
        GTools::layoutTop(calendar);
        calendar->setPositionX(width - 15);
    }
    GTools::layoutRight(widget("Panel_FreeCoin"));
    if (Widget* shade = widget("Img_FreeCoinSd")) shade->setVisible(false);
    placeWheelButton();
}

// The prize wheel's button sits in the top row, left of the coin board. Under the coin board, by
// the calendar, it would lie over the tip of a customer at the fourth bar slot on a 3:2 or 4:3
// screen, and over the customer of the first seat on a wide one.
void NavMenuForm::placeWheelButton() {
    Widget* round = widget("Panel_RoundCoin");
    Widget* coins = widget("Img_Coin_Bg");
    if (!round) return;
    GTools::layoutTop(round);
    float right = getWindowSize().width - 210 + round->getContentSize().width;
    if (coins) {
        const float coinsLeft = coins->getPositionX() - coins->getContentSize().width / 2;
        right = std::min(right, coinsLeft - kWheelGap);
    }
    round->setPositionX(right - round->getContentSize().width);
    placeRateEntry(round);
}

// The rate entry follows in the same row, left of the wheel's button and level with it. At the
// right edge under the free coins it lay over the order bubble of a guest at the far seats on a
// 4:3 screen, or with the room at its right end on a wide one.
void NavMenuForm::placeRateEntry(const Widget* wheel) {
    Widget* rate = widget("Img_Rate");
    if (!rate) return;
    const engine::Size size = rate->getContentSize();
    const engine::Vec2 anchor = rate->getAnchorPoint();
    float overhang = 0;  // the close button pokes out of the entry's top right corner
    if (const Widget* close = getChildWidgetByName(rate, "Btn_CloseRate")) {
        const float half = close->getContentSize().width * close->getScaleX() / 2;
        overhang = std::max(0.0f, close->getPositionX() + half - size.width);
    }
    const float right = wheel->getPositionX() - kWheelGap - overhang;
    const float middle = wheel->getPositionY() + wheel->getContentSize().height / 2;
    rate->setPosition(
        {right - size.width * (1 - anchor.x), middle + size.height * (anchor.y - 0.5f)});
}

void NavMenuForm::buildAdPanel() {
    setHomePosition(widget("Panel_AdLayout"));
    if (Widget* block = widget("Panel_AdBlock")) {
        block->setTag(0);
        // Background opacity belongs to Layout, so a widget of another type skips this step.
        if (auto* panel = dynamic_cast<engine::ui::Layout*>(block))
            panel->setBackGroundColorOpacity(0);
        block->setVisible(false);
    }
    // The icon stays as the layout has it (hidden): the ad block's turns show the mini-games.
    if (Widget* mini = widget("Img_MiniGame")) mini->setTouchEnabled(true);
    GTools::layoutRight(widget("Img_AdPos2"));
}

void NavMenuForm::observeNotifications() {
    auto& center = engine::NotificationCenter::instance();
    center.addObserver(this, ENotify_Finish_GoBackMenu,
                       [this](const std::any& object) { goBackFrom(object); });
    center.addObserver(this, ENotify_Refresh, [this](const std::any& object) { refresh(object); });
    center.addObserver(this, ENotify_RateGame_Reward,
                       [this](const std::any& object) { onRateGameReward(object); });
    center.addObserver(this, ENotify_IncentiveAd_Reward,
                       [this](const std::any& object) { onAdIncentiveReward(object); });
    snack::observe<snack::BannerNotice>(this, [this](const auto& notice) { onADFresh(notice); });
}

// refresh ignores its argument, so an empty one will do. Running it here brings the labels in line
// with the save each time the form enters.
void NavMenuForm::onEnter() {
    Form::onEnter();
    refresh({});
    startFreeCoinTimer();
}

// ---------------------------------------------------------------- faces

void NavMenuForm::showHallMenu() {
    if (Widget* hall = widget("Panel_HallMenu")) hall->setVisible(true);
    if (Widget* game = widget("Panel_GameMenu")) game->setVisible(false);
    restoreDefualtStatus();
    showCoinBoard();
    showSubWidgetByName(root_, "Img_Calendar");
    showSubWidgetByName(root_, "Panel_RoundCoin");  // put away over the window's glass
    placeAdPanel();                                 // back from a station's top row
}

void NavMenuForm::showGameMenu() {
    if (Widget* hall = widget("Panel_HallMenu")) hall->setVisible(false);
    if (Widget* game = widget("Panel_GameMenu")) game->setVisible(true);
    showSubWidgetByName(root_, "Btn_Back");
    hideSubWidgetByName(root_, "Btn_Hall");
    hideSubWidgetByName(root_, "Btn_Next");
    // The stations keep the right edge for their ingredient list: the day and the free coins
    // are the hall's business, the coins stay in sight.
    hideSubWidgetByName(root_, "Img_Calendar");
    hideSubWidgetByName(root_, "Panel_FreeCoin");
    placeAdPanel();  // clear of the station's tools
    // The window cleaning's glass fills the screen: only the way back stays over it (the game
    // scene does not bring the ad panel up there either; this puts away the hall's).
    if (currentWindow() == WINDOW_ID_CLEAN_WINDOW) {
        hideCoinBoard();
        hideSubWidgetByName(root_, "Panel_RoundCoin");
        hideAdPanel();
    }
}

void NavMenuForm::showNoneMenu() {
    if (Widget* hall = widget("Panel_HallMenu")) hall->setVisible(false);
    // The game panel itself stays visible with its back and hall buttons hidden one by one.
    // Btn_Next is not touched here, so it keeps whatever state it had.
    if (Widget* game = widget("Panel_GameMenu")) game->setVisible(true);
    hideSubWidgetByName(root_, "Btn_Back");
    hideSubWidgetByName(root_, "Btn_Hall");
    hideAdPanel();
    hideCoinBoard();
    hideSubWidgetByName(root_, "Img_Calendar");  // under the pop-up's dim nothing stays bright
}

void NavMenuForm::showCoinBoard() {
    showSubWidgetByName(root_, "Img_Coin_Bg");
    showSubWidgetByName(root_, "Panel_FreeCoin");
}

void NavMenuForm::hideCoinBoard() {
    hideSubWidgetByName(root_, "Img_Coin_Bg");
    hideSubWidgetByName(root_, "Panel_FreeCoin");
}

// A count longer than the board has room for (only an edited save holds one) is drawn smaller
// rather than over the board's edge.
void NavMenuForm::showCoinCount(int coins) {
    Widget* label = widget("Label_Coin");
    if (!label) return;
    setText(label, std::to_string(coins));
    constexpr float kRoom = 150;  // between the coin drawn on the board and its right end
    const float width = label->getContentSize().width;
    label->setScale(width > kRoom ? kRoom / width : 1);
}

void NavMenuForm::refresh(const std::any&) {
    SaveManage* save = SaveManage::instance();
    showCoinCount(save->getIntSave(SAVE_ID_INT_COIN, 0));
    const int day = std::clamp(save->getIntSave(SAVE_ID_INT_GAME_DAYS, 1), 1, 99);
    setText(widget("Label_Day"), std::to_string(day));
    const bool badge = save->getBoolSave(SAVE_ID_BOOL_IS_SHOW_MENU_POT, false);
    if (Widget* pot = widget("Img_Pot")) pot->setVisible(badge);
    if (!badge) menuBadgeCountdown();
    updateFreeCoin(0);
}

// Calls countDownTime at once and once more 30 seconds later. The tag stops repeats from piling
// up: two refreshes within those 30 seconds make two immediate calls but leave one delayed call
// pending. When the sequence has finished, the next refresh can start another. The first call
// doesn't depend on Img_Pot; the delayed one does, as that widget runs the action.
void NavMenuForm::menuBadgeCountdown() {
    QuillSDK::instance()->countDownTime(8);
    Widget* pot = widget("Img_Pot");
    if (!pot || pot->getActionByTag(kBadgeTag)) return;
    auto* again = engine::Sequence::create(
        {engine::DelayTime::create(30),
         engine::CallFunc::create([] { QuillSDK::instance()->countDownTime(8); })});
    again->setTag(kBadgeTag);
    pot->runAction(again);
}
