// The games' common base: countdown, pop-ins, flying points, pausing and the way out of a game.
#include "minigames/MiniBaseLayer.h"

#include <algorithm>
#include <string>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameTable.h"

using engine::ui::Widget;

namespace {
// Carries what a game needs around its own play. startCountdown repeats a show, wait and advance
// round and then calls the game's start callback. Points travel as sprites through flyToLabel and
// count only on landing, so the score trails the catch. The back key is routed by the game state,
// and both restarting and quitting first undo the muting and hide the ad. The number of steps must
// equal the number of countdown pictures.
constexpr int kCountdownSteps = 4;
constexpr float kCountdownWait = 0.6f;
constexpr float kCountdownScale = 4.0f;
constexpr int kTokenZ = 10;
constexpr const char* kCountdownPictures[] = {
    "Minigames/Common/countdown_03.png", "Minigames/Common/countdown_02.png",
    "Minigames/Common/countdown_01.png", "Minigames/Common/countdown_go.png"};
constexpr const char* kCountdownGoCn = "Minigames/Common/countdown_go_cn.png";
constexpr const char* kStarPicture = "Minigames/Common/ui_minigame_floor_stars.png";
}  // namespace

float miniShowStep(int speed) {
    switch (speed) {
        case 0:
            return 0.05f;
        case 2:
            return 0.15f;
        // Speed 1 and unknown values share the middle pace.
        default:
            return 0.1f;
    }
}

MiniBaseLayer::~MiniBaseLayer() = default;

int MiniBaseLayer::getTarget() const {
    const MiniGameInfo* info = miniGameInfo(gameIndex_, false);
    return info ? info->target : 0;
}

void MiniBaseLayer::delayShowNode(engine::Node* node, float delay, int speed) {
    if (!node) return;
    const float step = miniShowStep(speed);
    // Stops an earlier pop-in that could fight over the scale. The node ends at scale 1 whatever
    // it had before, after the delay plus three steps: at speed 1 that is 0.3 s of popping.
    node->stopAllActions();
    node->setScale(0);
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::ScaleTo::create(step, 1.3f),
        engine::ScaleTo::create(step, 0.9f), engine::ScaleTo::create(step, 1.0f)));
}

// ---------------------------------------------------------------- countdown

void MiniBaseLayer::startCountdown(EFFECT_MUSIC music, std::function<void()> onGo) {
    countdownMusic_ = music;
    onGo_ = std::move(onGo);
    // The index must go back to 0 for a second countdown. Four rounds of 0.6 s follow, so `onGo`
    // comes about 2.4 s after the start.
    countdownIndex_ = 0;
    runAction(engine::Repeat::create(
        engine::Sequence::create(engine::CallFunc::create([this] { countdownShow(); }),
                                 engine::DelayTime::create(kCountdownWait),
                                 engine::CallFunc::create([this] { countdownAdvance(); })),
        kCountdownSteps));
}

void MiniBaseLayer::countdownShow() {
    // The clamp keeps the picture lookup inside the array even if the index has run past the last
    // step.
    const int index = std::clamp(countdownIndex_, 0, kCountdownSteps - 1);
    const char* picture = kCountdownPictures[index];
    if (index == kCountdownSteps - 1 && MiniGTools::isChinese()) picture = kCountdownGoCn;
    MiniGTools* tools = MiniGTools::getInstance();
    if (index == 0) {
        tools->playEffect(EFFECT_321);
        // The music starts together with the first digit and not when play begins.
        tools->playBgMusic(countdownMusic_, true);
    } else if (index < kCountdownSteps - 1) {
        tools->playEffect(EFFECT_321);
    } else {
        tools->playEffect(EFFECT_GO);
    }
    engine::Sprite* digit = engine::Sprite::create(picture);
    if (!digit) return;
    const engine::Size win = mini::winSize();
    digit->setPosition(win.width / 2, win.height / 2);
    digit->setScale(kCountdownScale);
    addChild(digit, kTokenZ);
    // A digit lives 1.5 s but the next one comes after 0.6 s, so they overlap briefly while the
    // older one fades.
    digit->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.0f), engine::FadeOut::create(0.5f),
                                 engine::DelayTime::create(0.5f), engine::RemoveSelf::create()));
}

void MiniBaseLayer::countdownAdvance() {
    const int before = countdownIndex_++;
    // Tests the value before the increment: the rounds see 0, 1, 2 and 3, and only 3, the "go"
    // picture, starts the game after its wait.
    if (before == kCountdownSteps - 1 && onGo_) onGo_();
}

// ---------------------------------------------------------------- moving nodes

void MiniBaseLayer::addToPauseList(engine::Node* node) {
    // The list holds a counted reference, so a node stays alive until it is taken off. Adding a
    // node twice stores it twice, and one removal clears both entries.
    if (node) pauseList_.emplace_back(node);
}

void MiniBaseLayer::removeFromPauseList(engine::Node* node) {
    std::erase_if(pauseList_,
                  [node](const engine::RefPtr<engine::Node>& kept) { return kept.get() == node; });
}

void MiniBaseLayer::flyToLabel(engine::Sprite* token, engine::Vec2 from, float hideFor,
                               bool sideways, Widget* label, std::function<void()> arrive,
                               int showSound) {
    // Without a token nothing flies and `arrive` is not called.
    if (!token) return;
    const int dx = sideways ? MiniGTools::random(0, 100) - 50 : 0;
    // A draw of 0 gives -130 and 60 gives -70, so the token lands below its start. The jump height
    // below runs from 70 to 130 in the same way.
    const int dy = MiniGTools::random(0, 60) - 30 - 100;
    const int height = MiniGTools::random(0, 60) - 30 + 100;
    // The target is a world point used as a position in this layer, which fits as long as the
    // layer itself is not moved or scaled. Without a label the token returns to its start.
    const engine::Vec2 to = label ? MiniGTools::toWorldPoint(label) : from;
    token->setPosition(from);
    addChild(token, kTokenZ);
    std::vector<engine::FiniteTimeAction*> steps;
    if (hideFor > 0) {
        token->setVisible(false);
        steps.push_back(engine::DelayTime::create(hideFor));
        steps.push_back(engine::Show::create());
        // The sound belongs to the moment of appearing, so it plays only for a token that was
        // hidden first; a negative number means silence.
        if (showSound >= 0) {
            steps.push_back(engine::CallFunc::create([showSound] {
                MiniGTools::getInstance()->playEffect(static_cast<EFFECT_MUSIC>(showSound));
            }));
        }
    }
    steps.push_back(engine::JumpBy::create(0.3f, {static_cast<float>(dx), static_cast<float>(dy)},
                                           static_cast<float>(height), 1));
    steps.push_back(engine::DelayTime::create(0.3f));
    steps.push_back(engine::Spawn::create(engine::MoveTo::create(0.5f, to),
                                          engine::ScaleTo::create(0.5f, 0.2f)));
    // Arrival comes before removal. After any hidden time the flight takes 0.3 + 0.3 + 0.5 = 1.1
    // s.
    steps.push_back(engine::CallFunc::create(std::move(arrive)));
    steps.push_back(engine::RemoveSelf::create());
    token->runAction(engine::Sequence::create(steps));
}

void MiniBaseLayer::flyStars(int count, engine::Vec2 from, float hideFor, Widget* scoreLabel) {
    for (int i = 0; i < count; ++i) {
        engine::Sprite* star = engine::Sprite::create(kStarPicture);
        flyToLabel(star, from, hideFor, true, scoreLabel, [this] {
            // The game may end while stars are still in the air; late ones then leave the score
            // alone but still refresh the display and sound.
            if (phase_ != kPhaseOver) addScore(1);
            refresh();
            MiniGTools::getInstance()->playEffect(EFFECT_COIN1);
        });
    }
}

// ---------------------------------------------------------------- the top bar

void MiniBaseLayer::setUpTopBar(float pauseX) {
    const engine::Size win = mini::winSize();
    mini::sizeToTexture(mini::widget(root_, "Img_Bar_Mask"),
                        "Minigames/Common/ui_minigame_floor_02_cn.png");
    mini::toTopEdge(mini::widget(root_, "Panel_Top"));
    if (Widget* bar = mini::widget(root_, "Img_Bar_Bg")) {
        // Stretches the bar to the window: 640 wide in a 960 window gives 1.5. The lower limit of
        // 1 avoids dividing by a zero width.
        bar->setScaleX(win.width / std::max(1.0f, bar->getContentSize().width));
    }
    if (Widget* pause = mini::widget(root_, "Button_Pause")) {
        pause->setPositionX(pauseX);
        mini::onRelease(pause, [this] {
            MiniGTools::getInstance()->playEffect(EFFECT_BUTTON);
            // The tap sounds in any state, but the panel opens only during play, so it can't open
            // over a pause or a finished game.
            if (state_ == kStatePlaying) showPausePanel();
        });
        // Read after the button has been moved, or the stored point would be the layout's old one.
        setPauseButtonPosition(MiniGTools::toWorldPoint(pause));
    }
    mini::setLabel(mini::widget(root_, "Label_Target"), std::to_string(getTarget()));
}

// ---------------------------------------------------------------- leaving a game

void MiniBaseLayer::onBackKey() {
    switch (state_) {
        case kStatePlaying:
            showPausePanel();
            break;
        case kStatePaused:
            resumeGame();
            break;
        // Any state other than playing or paused has nothing to pause, so the key leaves the game.
        default:
            quitGame();
            break;
    }
}

void MiniBaseLayer::restoreVolumes() {
    // The saved volumes count only while muted. Clearing the flag makes a second call harmless, so
    // the ways out can call this freely.
    if (!muted_) return;
    muted_ = false;
    engine::AudioEngine::instance().setMusicVolume(savedMusicVolume_);
    engine::AudioEngine::instance().setEffectsVolume(savedEffectsVolume_);
}

void MiniBaseLayer::replaceWith(engine::Node* layer) {
    if (layer) engine::Director::instance().replaceScene(mini::sceneWith(layer));
}

// Only the clean-up common to the games; no new scene is made here.
void MiniBaseLayer::restartGame() {
    restoreVolumes();
    MiniGTools::getInstance()->hideNativeAd();
}

void MiniBaseLayer::quitGame() {
    if (leaving_) return;  // the scene changes only at the next frame
    leaving_ = true;
    restoreVolumes();
    MiniGTools::getInstance()->hideNativeAd();
    // Stops further key presses from reaching this layer while it waits to be replaced.
    setKeyboardEnabled(false);
    // A win goes back to the main scene with its result; otherwise the scene from loadMiniGame
    // takes over.
    if (isWon()) {
        MiniGTools::getInstance()->returnGameMainScene(MiniGTools::kResultWon);
    } else {
        engine::Director::instance().replaceScene(MiniGame::loadMiniGame(false));
    }
}
