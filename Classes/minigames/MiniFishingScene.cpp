// Fishing: the sea, the boat, the swinging line and its hook, and the clock.
#include "minigames/MiniFishingScene.h"

#include <algorithm>
#include <string>

#include "engine/anim/ParticleBatchNode.h"
#include "engine/anim/ParticleSystemQuad.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "minigames/MiniGameTable.h"

using engine::ui::Widget;

namespace {
constexpr int kLineZ = 10, kBubblesZ = 10;
constexpr float kSwingTime = 2.5f;
constexpr int kSwingTag = 300;
}  // namespace

engine::Scene* MiniFishingScene::createScene() {
    return mini::sceneWith(create());
}

MiniFishingScene* MiniFishingScene::create() {
    auto* layer = new MiniFishingScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MiniFishingScene::MiniFishingScene() : MiniBaseLayer(kMiniGameFishing) {
    // The sheet has to be loaded first, since addAnimation() looks its frames up by name.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("Minigames/Fishing/Fishing.plist");
    MiniGTools::addAnimation("fish_ani_zengyi_", "ANI_ZENGYI", 98);
    MiniGTools::addAnimation("fish_ani_jianyi_", "ANI_JIANYI", 98);
}

MiniFishingScene::~MiniFishingScene() = default;

bool MiniFishingScene::init() {
    if (!engine::Layer::init()) return false;
    buildUi();
    // update(), pausing and resuming use the line and hook without asking whether they exist, so a
    // scene lacking either is refused here, before updates start, and create() then returns null.
    if (!root_ || !line_ || !hook_) return false;
    scheduleUpdate();
    startGame();
    return true;
}

void MiniFishingScene::buildUi() {
    root_ = mini::loadLayout("Minigames/Mini_Game_Fishing.json");
    if (!root_) return;
    addChild(root_, 0);
    setUpTopBar(mini::winSize().width - 33);
    timeLabel_ = mini::widget(root_, "Label_Time");
    scoreLabel_ = mini::widget(root_, "Label_Coin");
    listenToTouches();
    // buildSea() finds dot1_, the point where buildLine() fastens the line, so this order matters.
    buildSea();
    buildLine();
}

void MiniFishingScene::buildSea() {
    const engine::Size win = mini::winSize();
    Widget* sea = mini::widget(root_, "Image_Sea");
    float seaHeight = 0;
    if (sea) {
        sea->setScaleX(win.width / std::max(1.0f, sea->getContentSize().width));
        seaHeight = sea->getContentSize().height * sea->getScaleY();
    }
    if (Widget* sky = mini::widget(root_, "Image_Sky")) {
        const engine::Size size = sky->getContentSize();
        // The sky gets 40 points more than the space above the sea: with a 640 window and a sea of
        // 400 it is 280 high, so a 140 point picture is scaled by 2.
        sky->setScale(win.width / std::max(1.0f, size.width),
                      (win.height - seaHeight + 40) / std::max(1.0f, size.height));
        sky->setPositionY(win.height);
    }
    if (Widget* boat = mini::widget(root_, "Img_Boat")) {
        // The boat is moved before its dots are read, because their world points depend on where
        // it stands.
        boat->setPositionX(win.width / 2);
        boat_ = boat;
        dot1_ = MiniGTools::toWorldPoint(mini::widget(boat, "Img_Boat_Dot1"));
        dot2_ = MiniGTools::toWorldPoint(mini::widget(boat, "Img_Boat_Dot2"));
    }
    auto* bubbles = engine::ParticleBatchNode::create("Minigames/Fishing/effect_bubble.png", 500);
    if (!bubbles) return;
    bubbles->setPosition(win.width / 2, 0);
    root_->addChild(bubbles, kBubblesZ);
    if (auto* effect =
            engine::ParticleSystemQuad::create("Minigames/Fishing/effect_diaoyu_paopao.plist"))
        bubbles->addChild(effect);
}

void MiniFishingScene::buildLine() {
    line_ = engine::ui::ImageView::create("Minigames/Fishing/fishrope.png");
    if (!line_) return;
    line_->setScale9Enabled(true);
    line_->setCapInsets({1, 0, 1, 0});
    // Keeps the size set by code; otherwise the widget would take its picture's size and update()
    // could not stretch the rope.
    line_->ignoreContentAdaptWithSize(false);
    line_->setContentSize({100, 2});
    // Anchored at its left end, the line turns about the boat's dot and grows away from it.
    line_->setAnchorPoint({0, 0.5f});
    line_->setColor({0, 0, 0});
    line_->setPosition(dot1_);
    line_->setRotation(90);
    root_->addChild(line_, kLineZ);
    // The line starts at 90, straight down, so the first leg covers 45 degrees in 2.5 s and the
    // later ones 90 degrees in the same time.
    auto* swinging = engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateTo::create(kSwingTime, 135), engine::RotateTo::create(kSwingTime, 45)));
    swinging->setTag(kSwingTag);
    line_->runAction(swinging);
    hook_ = engine::Sprite::createWithSpriteFrameName("fishing_ani_hook.png");
    if (!hook_) return;
    hook_->setAnchorPoint({0.5f, 1.0f});
    // Cancels the line's 90 degrees, so the hook is upright when the line hangs straight down. As
    // a child of the line it swings with it.
    hook_->setRotation(-90);
    hook_->setPosition(line_->getContentSize().width, line_->getContentSize().height / 2);
    line_->addChild(hook_);
}

// Pausing rather than stopping keeps the swing's place, so after a cast it goes on from the angle
// where it was held.
void MiniFishingScene::swing(bool on) {
    auto& actions = engine::Director::instance().getActionManager();
    if (on) {
        actions.resumeTarget(line_);
    } else {
        actions.pauseTarget(line_);
    }
}

// ---------------------------------------------------------------- the clock

void MiniFishingScene::startGame() {
    score_ = 0;
    // Casts are refused until the countdown's callback sets kPhaseReady.
    phase_ = kPhaseCountdown;
    time_ = kPlayTime;
    waves_ = 0;
    countdownIndex_ = 0;
    ended_ = false;
    refresh();
    startCountdown(EFFECT_FISH_BG, [this] { phase_ = kPhaseReady; });
    schedule([this](float) { createWaveFish(); }, 2.0f, "wave");
    schedule([this](float) { cunDownTick(); }, 1.0f, "tick");
}

// Time also falls to 0 through a stinging catch; max() holds it there and the game ends on this
// tick. Both schedules are dropped so that no more creatures come and the panel is shown once.
void MiniFishingScene::cunDownTick() {
    time_ = std::max(0, time_ - 1);
    refresh();
    if (time_ > 0) return;
    unschedule("wave");
    unschedule("tick");
    ended_ = true;
    showGameOverPanel();
}

void MiniFishingScene::refresh() {
    // Once ended_ is set the label stays at 0:00 whatever time_ holds.
    const int shown = (time_ < 0 || ended_) ? 0 : time_;
    mini::setLabel(timeLabel_, MiniGTools::intToTime(shown));
    mini::setLabel(scoreLabel_, std::to_string(score_));
}

void MiniFishingScene::restartGame() {
    // The new scene starts without this one's sound handle, so the rope loop has to be stopped
    // here.
    stopLineSound();
    MiniBaseLayer::restartGame();
    replaceWith(create());
}

void MiniFishingScene::pauseMiniGame() {
    MiniBaseLayer::pauseMiniGame();
    auto& actions = engine::Director::instance().getActionManager();
    actions.pauseTarget(line_);
    actions.pauseTarget(hook_);
}

void MiniFishingScene::resumeMiniGame() {
    MiniBaseLayer::resumeMiniGame();
    auto& actions = engine::Director::instance().getActionManager();
    // An action on the hook means a cast or reel was under way, and the line must then stay frozen
    // until backToSwinging(). Only with an idle hook does the swing resume.
    if (hook_->getNumberOfRunningActions() > 0) {
        actions.resumeTarget(hook_);
    } else {
        actions.resumeTarget(line_);
    }
}

// The pause list may hold other nodes too, so the cast picks out the creatures. The result holds
// plain pointers that keep nothing alive, but callers may change the list while walking it.
std::vector<Fish*> MiniFishingScene::getFishes() const {
    std::vector<Fish*> fishes;
    for (const auto& node : pauseList_) {
        if (auto* fish = dynamic_cast<Fish*>(node.get())) fishes.push_back(fish);
    }
    return fishes;
}
