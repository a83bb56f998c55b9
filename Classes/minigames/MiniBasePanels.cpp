// The games' two panels: pause (silences the game and freezes everything that moves) and game
// over (the score against the target, retry or quit). Both sit on the running scene, above
// the game layer, so they keep moving while the game is paused.
#include <string>

#include "engine/core/ActionManager.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "minigames/MiniBaseLayer.h"

using engine::ui::Widget;

namespace {
// Builds each panel from a layout, fits its pictures, wires its buttons and lets the parts pop in
// one after another. Pausing saves and zeroes the volumes, then freezes the layer and the nodes in
// pauseList_; resuming undoes this and drops the panel. The game-over path freezes nothing: it
// moves the game to its end phase, compares score_ with the target once and uses that result for
// the sound, the board and the pop-ins. Both paths decide about the native ad before the board is
// laid out, because the ad changes where its halves stand.
constexpr int kPanelZ = 100;
constexpr float kAdDelay = 0.5f;

// With no running scene the panel is not attached, though the member that holds it still keeps it
// alive.
void addToRunningScene(Widget* panel) {
    if (engine::Scene* scene = engine::Director::instance().getRunningScene())
        scene->addChild(panel, kPanelZ);
}

// Schedules and actions only: the layer keeps hearing the back key while it is paused.
void freeze(engine::Node* node, bool frozen) {
    engine::Director& director = engine::Director::instance();
    if (frozen) {
        director.getScheduler().pauseTarget(node);
        director.getActionManager().pauseTarget(node);
    } else {
        director.getScheduler().resumeTarget(node);
        director.getActionManager().resumeTarget(node);
    }
}

void centre(Widget* node) {
    if (!node) return;
    const engine::Size win = mini::winSize();
    node->setPosition(win.width / 2, win.height / 2);
}
}  // namespace

// Takes the member itself by reference, so the caller's pointer is null afterwards. The panel has
// to leave its parent before the pointer is cleared, and an empty pointer is accepted.
void MiniBaseLayer::removePanel(engine::RefPtr<Widget>& panel) {
    if (panel) panel->removeFromParent();
    panel = nullptr;
}

// Parts the board's halves when a native ad will be shown on it. The top rises by the whole
// board's height, the bottom drops by its own: with a board 300 high, a top at y 250 goes to 550,
// and a bottom 120 high at y 40 goes to -80. The shift is relative, so it must run just once per
// loaded panel.
void MiniBaseLayer::placeBoardHalves(Widget* panel, bool native) {
    Widget* board = mini::widget(panel, "Panel_Board");
    if (!board) return;
    board->setCascadeOpacityEnabled(false);
    if (!native) return;
    if (Widget* top = mini::widget(board, "Panel_Board_Top"))
        top->setPositionY(top->getPositionY() + board->getContentSize().height);
    if (Widget* bottom = mini::widget(board, "Panel_Board_Bottom"))
        bottom->setPositionY(bottom->getPositionY() - bottom->getContentSize().height);
}

// ---------------------------------------------------------------- pause

void MiniBaseLayer::pauseMiniGame() {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    // The levels are read before they are zeroed; in the other order silence would be saved as the
    // player's setting.
    savedMusicVolume_ = audio.getMusicVolume();
    savedEffectsVolume_ = audio.getEffectsVolume();
    audio.setMusicVolume(0);
    audio.setEffectsVolume(0);
    muted_ = true;
    freeze(this, true);
    // Freezing the layer covers only its own schedules and actions, so moving nodes such as the
    // boxes have to be in pauseList_ to stop as well.
    for (const auto& node : pauseList_) freeze(node.get(), true);
    state_ = kStatePaused;
}

void MiniBaseLayer::resumeMiniGame() {
    restoreVolumes();
    freeze(this, false);
    for (const auto& node : pauseList_) freeze(node.get(), false);
    state_ = kStatePlaying;
    MiniGTools::getInstance()->hideNativeAd();
}

void MiniBaseLayer::showPausePanel() {
    pauseMiniGame();
    removePanel(pausePanel_);
    MiniGTools* tools = MiniGTools::getInstance();
    const bool randomPop = tools->isShowRandomPopAvailable();
    // A loaded native ad gives way only if a random pop is available and the two may not appear
    // together. With the rejection set but no pop available, the native ad is still shown.
    const bool native = tools->isNativeAdLoaded() && !(randomPop && tools->isRejectPopAndNative());
    pausePanel_ = mini::loadLayout("Minigames/Mini_Game_Pause.json");
    Widget* panel = pausePanel_.get();
    if (!panel) return;
    panel->setTouchEnabled(true);
    mini::sizeToTexture(mini::widget(panel, "Img_Title"),
                        "Minigames/Common/mini_ui_pause_title_cn.png");
    centre(mini::widget(panel, "Img_Center"));
    placeBoardHalves(panel, native);
    Widget* board = mini::widget(panel, "Panel_Board");
    // The buttons are looked up under the board, and a null picture name leaves the layout's own
    // texture. The member pointer names the base method, but the call through it is virtual, so a
    // game's own restartGame runs.
    const auto button = [this, board](const char* name, const char* chinese,
                                      void (MiniBaseLayer::*act)()) {
        Widget* found = mini::widget(board, name);
        if (chinese) mini::sizeToTexture(found, chinese);
        mini::onRelease(found, [this, act] {
            MiniGTools::getInstance()->playEffect(EFFECT_BUTTON);
            (this->*act)();
        });
        return found;
    };
    Widget* restart = button("Button_Restart", "Minigames/Common/ui_minigame_pause_restart_cn.png",
                             &MiniBaseLayer::restartGame);
    Widget* quit = button("Button_Quit", "Minigames/Common/ui_minigame_pause_quit_cn.png",
                          &MiniBaseLayer::quitGame);
    Widget* close = button("Button_Close", nullptr, &MiniBaseLayer::resumeGame);
    addToRunningScene(panel);
    // The stored point is in world coordinates, so it is converted only after the panel has joined
    // the scene and its parents' transforms count. The close button then lies where the pause
    // button was.
    if (close && close->getParent())
        close->setPosition(close->getParent()->convertToNodeSpace(pauseButtonPos_));
    tools->showPop1();
    // At the normal speed each pop-in takes three steps of 0.1 s after its delay: the title is
    // done at 0.5 s, restart and quit at 0.9 s, close at 1.1 s.
    delayShowNode(mini::widget(board, "Img_Title"), 0.2f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(restart, 0.6f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(quit, 0.6f, MINI_FORM_SHOW_NORMAL);
    delayShowNode(close, 0.8f, MINI_FORM_SHOW_NORMAL);
    // Runs on the panel because the layer's own actions are paused by now. The captured board is a
    // raw pointer to a child of that panel.
    panel->runAction(engine::Sequence::create(
        engine::DelayTime::create(kAdDelay), engine::CallFunc::create([board, native, randomPop] {
            if (native) MiniGTools::getInstance()->showNativeAd(board);
            if (randomPop) MiniGTools::getInstance()->showPop2AndConfirm();
        })));
}

void MiniBaseLayer::resumeGame() {
    resumeMiniGame();
    removePanel(pausePanel_);
}

// ---------------------------------------------------------------- game over

void MiniBaseLayer::showGameOverPanel() {
    removePanel(gameOverPanel_);
    state_ = kStateOver;
    // Set before anything else is shown, because stars still in flight check this phase on arrival
    // and then add no points. The score compared below therefore stays the final one.
    phase_ = kPhaseOver;
    refresh();
    MiniGTools* tools = MiniGTools::getInstance();
    // Stricter than the pause panel: showPop2 is called here in every case, so the rejection alone
    // is enough to drop the native ad.
    const bool native = !tools->isRejectPopAndNative() && tools->isNativeAdLoaded();
    gameOverPanel_ = mini::loadLayout("Minigames/Mini_Game_GameOver.json");
    Widget* panel = gameOverPanel_.get();
    if (!panel) return;
    panel->setTouchEnabled(true);
    const bool won = isWon();
    tools->playEffect(won ? EFFECT_GAME_WIN : EFFECT_GAME_OVER);
    centre(mini::widget(panel, "Img_Center"));
    placeBoardHalves(panel, native);
    fillGameOverBoard(panel, won);
    popInGameOver(panel, won);
    addToRunningScene(panel);
    Widget* board = mini::widget(panel, "Panel_Board");
    panel->runAction(engine::Sequence::create(
        engine::DelayTime::create(kAdDelay), engine::CallFunc::create([board, native] {
            if (native) MiniGTools::getInstance()->showNativeAd(board);
            MiniGTools::getInstance()->showPop2();
        })));
}

// Both Label_Ticket_1 and Label_Ticket_2 receive the score, and the result picks which one is
// seen. With a score of 12 against a target of 20, the fail title and Label_Ticket_2 show, and
// Label_Ticket_3 reads 20.
void MiniBaseLayer::fillGameOverBoard(Widget* panel, bool won) {
    mini::sizeToTexture(mini::widget(panel, "Img_Bonus"), "Minigames/Common/mini_ui_bonus_cn.png");
    mini::sizeToTexture(mini::widget(panel, "Img_Fail_Title"),
                        "Minigames/Common/ui_minigame_result_fail_cn.png");
    mini::sizeToTexture(mini::widget(panel, "Img_Success_Title"),
                        "Minigames/Common/ui_minigame_result_success_cn.png");
    mini::sizeToTexture(mini::widget(panel, "Img_Target"),
                        "Minigames/Common/mini_ui_targetbonus_cn.png");
    if (Widget* title = mini::widget(panel, "Img_Success_Title")) title->setVisible(won);
    if (Widget* title = mini::widget(panel, "Img_Fail_Title")) title->setVisible(!won);
    const std::string score = std::to_string(score_);
    mini::setLabel(mini::widget(panel, "Label_Ticket_1"), score);
    mini::setLabel(mini::widget(panel, "Label_Ticket_2"), score);
    mini::setLabel(mini::widget(panel, "Label_Ticket_3"), std::to_string(getTarget()));
    if (Widget* label = mini::widget(panel, "Label_Ticket_1")) label->setVisible(won);
    if (Widget* label = mini::widget(panel, "Label_Ticket_2")) label->setVisible(!won);
    Widget* retry = mini::widget(panel, "Button_Retry");
    Widget* quit = mini::widget(panel, "Button_Quit");
    mini::sizeToTexture(retry, "Minigames/Common/mini_ui_btn_restart_cn.png");
    mini::sizeToTexture(quit, "Minigames/Common/mini_ui_btn_quit_cn.png");
    for (auto [button, act] : {std::pair{retry, &MiniBaseLayer::restartGame},
                               std::pair{quit, &MiniBaseLayer::quitGame}}) {
        // The init-capture copies the structured binding, which lambdas cannot capture by plain
        // name before C++20.
        mini::onRelease(button, [this, act = act] {
            MiniGTools::getInstance()->playEffect(EFFECT_BUTTON);
            (this->*act)();
        });
    }
    if (won && retry) retry->setVisible(false);
    Widget* board = mini::widget(panel, "Panel_Board");
    // A win hides retry, so quit moves to the middle: x 200 on a board 400 wide.
    if (won && quit && board) quit->setPositionX(board->getContentSize().width / 2);
}

// The title and score label chosen here must match the ones fillGameOverBoard leaves visible. The
// delays run from 0.2 s to 1.0 s, so the last button settles at about 1.3 s.
void MiniBaseLayer::popInGameOver(Widget* panel, bool won) {
    const auto at = [panel](const char* name, float delay) {
        delayShowNode(mini::widget(panel, name), delay, MINI_FORM_SHOW_NORMAL);
    };
    at(won ? "Img_Success_Title" : "Img_Fail_Title", 0.2f);
    at("Img_Board_Bg", 0.2f);
    at("Img_Bonus", 0.6f);
    at(won ? "Label_Ticket_1" : "Label_Ticket_2", 0.7f);
    at("Img_Target", 0.8f);
    at("Label_Ticket_3", 0.9f);
    at("Button_Retry", 1.0f);
    at("Button_Quit", 1.0f);
}
