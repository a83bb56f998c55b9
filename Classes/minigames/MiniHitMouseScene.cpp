// Hit the mouse: the field and its rows, the clock, the waves of mice and the hammer.
#include "minigames/MiniHitMouseScene.h"

#include <algorithm>
#include <string>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/ParticleBatchNode.h"
#include "engine/core/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Widget.h"
#include "minigames/MiniGameTable.h"

using engine::ui::Widget;

namespace {
// Sets up the hit-the-mouse field and runs its clock. The constructor loads the art, init builds
// the widgets and rows, and startGame resets the counters and begins the countdown, whose end
// calls startPlay. From then on one timer counts the seconds and another sends waves, until tick
// finds no time left and stops both. The row limits and strike zones worked out here serve the
// touch and hit code as well.
constexpr const char* kArmature = "HitMouseAni";
constexpr int kHammerIdle = 1;
constexpr int kHammerZ = 8, kBurstZ = 9;
// The strike zone spans x 650 to 750 in each row, just short of the default field width of 760.
constexpr float kZoneX = 650, kZoneWidth = 100;
}  // namespace

engine::Scene* MiniHitMouseScene::createScene() {
    return mini::sceneWith(create());
}

MiniHitMouseScene* MiniHitMouseScene::create() {
    auto* layer = new MiniHitMouseScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MiniHitMouseScene::MiniHitMouseScene() : MiniBaseLayer(kMiniGameHitMouse) {
    // Frames and armature data are loaded in the constructor because buildField, called from init,
    // creates the hammer by its armature name.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
        "Minigames/HitMouse/hitmouse.plist");
    engine::ArmatureDataManager::instance().addArmatureFileInfo(
        "Minigames/HitMouse/HitMouseAni.json");
}

bool MiniHitMouseScene::init() {
    if (!engine::Layer::init()) return false;
    buildUi();
    // The layout and the hammer are required, as play code uses both without a null test. A
    // failure here makes create return null.
    if (!root_ || !hammer_) return false;
    listenToTouches();
    startGame();
    return true;
}

void MiniHitMouseScene::buildUi() {
    root_ = mini::loadLayout("Minigames/Mini_Game_HitMouse.json");
    if (!root_) return;
    addChild(root_, 0);
    const engine::Size win = mini::winSize();
    Widget* pause = mini::widget(root_, "Button_Pause");
    // The place for the top bar leaves a margin of 10 plus half the pause button: 960 wide with a
    // button of 80 gives 910, or 950 without a button.
    setUpTopBar(win.width - (pause ? pause->getContentSize().width / 2 : 0) - 10);
    buildField();
    buildRows();
    timeLabel_ = mini::widget(root_, "Label_Time");
    scoreLabel_ = mini::widget(root_, "Label_Coin");
    puffs_ = engine::ParticleBatchNode::create("Minigames/HitMouse/effect_puff.png", 500);
    sparks_ = engine::ParticleBatchNode::create("Minigames/HitMouse/effect_star.png", 500);
    for (engine::ParticleBatchNode* batch : {puffs_, sparks_}) {
        if (batch) addChild(batch, kBurstZ);
    }
}

void MiniHitMouseScene::buildField() {
    const engine::Size win = mini::winSize();
    if (Widget* bg = mini::widget(root_, "Image_Bg")) {
        bgWidth_ = bg->getContentSize().width;
        bg->setScaleY(win.height / std::max(1.0f, bg->getContentSize().height));
    }
    if (Widget* house = mini::widget(root_, "Image_House")) {
        const engine::Size size = house->getContentSize();
        house->setScale((win.width - bgWidth_) / std::max(1.0f, size.width),
                        win.height / std::max(1.0f, size.height));
    }
    // The house itself keeps its width (the garden behind it takes the rest of a wide window),
    // so that it is drawn at the scale of the mice and the hammer.
    if (Widget* front = mini::widget(root_, "Image_HouseFront"))
        front->setScaleY(win.height / std::max(1.0f, front->getContentSize().height));
    for (const char* name : {"Image_Line", "Image_Line_Shadown"}) {
        if (Widget* line = mini::widget(root_, name))
            line->setScaleY(win.height / std::max(1.0f, line->getContentSize().height));
    }
    hammer_ = engine::Armature::create(kArmature);
    if (!hammer_) return;
    hammer_->setPosition(bgWidth_ + 10, win.height / 2);
    hammer_->setScale(win.height / 640);
    hammer_->getAnimation()->playWithIndex(kHammerIdle);
    hammer_->getAnimation()->setMovementEventCallFunc(
        [](engine::Armature* armature, engine::MovementEventType type, const std::string&) {
            if (type == engine::MovementEventType::COMPLETE)
                armature->getAnimation()->playWithIndex(kHammerIdle);
        });
    addChild(hammer_, kHammerZ);
}

void MiniHitMouseScene::buildRows() {
    const float height = mini::winSize().height;
    if (Widget* board = mini::widget(root_, "Image_Board")) {
        board->setPositionY(height / 2);
        // A board 440 high gives four rows of 110. Without a board the default height stays.
        rowHeight_ = board->getContentSize().height / kRows;
    }
    for (int row = 0; row < kRows; ++row) {
        // The rows are centred on the window, and the 2 is half of kRows, so the two must change
        // together. A height of 640 with rows of 110 gives bottoms at 100, 210, 320 and 430.
        rowBottom_[row] = height / 2 - 2 * rowHeight_ + row * rowHeight_;
        rowCentre_[row] = rowBottom_[row] + rowHeight_ / 2;
        zones_[row] = {kZoneX, rowBottom_[row], kZoneWidth, rowHeight_};
    }
    rowTop_ = rowBottom_[0] + kRows * rowHeight_;
}

// ---------------------------------------------------------------- the clock

void MiniHitMouseScene::startGame() {
    score_ = 0;
    waves_ = 0;
    countdownIndex_ = 0;
    // No row is chosen yet, and hitCheck tests for this before it indexes zones_.
    selectedRow_ = -1;
    // Set before refresh, so the label shows the full time during the countdown.
    time_ = kPlayTime;
    refresh();
    phase_ = kPhaseCountdown;
    startCountdown(EFFECT_MOUSE_BG, [this] { startPlay(); });
}

void MiniHitMouseScene::startPlay() {
    phase_ = kPhasePlaying;
    // The timers are named so that tick can stop them by the same names.
    schedule([this](float) { tick(); }, kTickEvery, "tick");
    schedule([this](float) { createMouseWave(); }, kWaveEvery, "wave");
    // The wave timer first fires after a full interval, so the opening wave is sent by hand.
    createMouseWave();
}

void MiniHitMouseScene::tick() {
    time_ = std::max(0, time_ - 1);
    refresh();
    if (time_ > 0) return;
    // Both timers stop before the panel opens, or the next tick would find zero again and open it
    // once more.
    unschedule("tick");
    unschedule("wave");
    showGameOverPanel();
}

void MiniHitMouseScene::refresh() {
    // Once the game is over the label shows zero, whatever time was left.
    if (phase_ == kPhaseOver) time_ = 0;
    mini::setLabel(timeLabel_, MiniGTools::intToTime(time_));
    mini::setLabel(scoreLabel_, std::to_string(score_));
}

void MiniHitMouseScene::restartGame() {
    MiniBaseLayer::restartGame();
    replaceWith(create());
}

std::vector<Mouse*> MiniHitMouseScene::getMice() const {
    std::vector<Mouse*> mice;
    for (const auto& node : pauseList_) {
        // The pause list can hold other nodes than mice, and the cast leaves those out. The
        // pointers returned do not keep the mice alive.
        if (auto* mouse = dynamic_cast<Mouse*>(node.get())) mice.push_back(mouse);
    }
    return mice;
}
