// Find the cat: the round table, the screen, and a round from its boxes to the player's pick.
#include "minigames/MiniFindCatScene.h"

#include <algorithm>
#include <string>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/core/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SpriteFrameCache.h"
#include "minigames/MiniGameTable.h"

using engine::ui::Widget;

namespace {

// Supplies the round table and builds the screen and helpers that the round logic runs on.
// Creation goes through init, which builds the layout and box container, listens to touches and
// starts the countdown; the first wave of boxes follows when that ends. The boxes have no list of
// their own: getBoxes filters them out of pauseList_, so whatever pauses with the game is also
// what can be swapped and picked.
constexpr const char* kArmature = "FindCatAni";
constexpr int kBoxZ = 5, kDecorationZ = 9, kDecorationTag = 1000;

CatLevelData row(int level, int boxes, int swaps, float time, int stars) {
    return {level, boxes, swaps, time, stars};
}

// Rounds 1 to 5 use two boxes, 6 to 15 three and 16 to 30 four, while a swap shortens from 0.75 s
// to 0.5 s and 0.3 s. Round 14, for example, has three boxes, six swaps and three stars.
std::array<CatLevelData, _levelDataCounts> buildTable() {
    std::array<CatLevelData, _levelDataCounts> table{};
    const int firstSwaps[] = {1, 2, 3, 3, 4};
    const int firstStars[] = {1, 1, 1, 2, 2};
    for (int level = 1; level <= _levelDataCounts; ++level) {
        CatLevelData& r = table[static_cast<size_t>(level - 1)];
        if (level <= 5) {
            r = row(level, 2, firstSwaps[level - 1], 0.75f, firstStars[level - 1]);
        } else if (level <= 15) {
            const int swaps = level <= 7 ? 4 : (level <= 13 ? 5 : 6);
            r = row(level, 3, swaps, 0.5f, level == 6 ? 2 : 3);
        } else {
            const int swaps = level <= 18 ? 6 : (level <= 25 ? 7 : 8);
            r = row(level, 4, swaps, 0.3f, level == 30 ? 5 : 4);
        }
    }
    return table;
}

}  // namespace

const CatLevelData& catLevelData(int round) {
    static const std::array<CatLevelData, _levelDataCounts> catLevelDatas = buildTable();
    // Round 31 is clamped to 30 and reads index 29; round 0 would read the first row.
    return catLevelDatas[static_cast<size_t>(std::clamp(round, 1, _levelDataCounts) - 1)];
}

engine::Scene* MiniFindCatScene::createScene() {
    return mini::sceneWith(create());
}

// Returns null if the layout or the container cannot be made. Otherwise the layer is autoreleased,
// so the caller must attach or retain it to keep it.
MiniFindCatScene* MiniFindCatScene::create() {
    auto* layer = new MiniFindCatScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MiniFindCatScene::MiniFindCatScene() : MiniBaseLayer(kMiniGameFindCat) {
    // Loaded in the constructor because init already creates boxes from this armature for the
    // countdown.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
        "Minigames/FindCat/FindCatAni.plist");
    engine::ArmatureDataManager::instance().addArmatureFileInfo(
        "Minigames/FindCat/FindCatAni.json");
}

bool MiniFindCatScene::init() {
    if (!engine::Layer::init()) return false;
    buildUi();
    if (!root_ || !container_) return false;
    listenToTouches();
    startGame();
    return true;
}

void MiniFindCatScene::buildUi() {
    root_ = mini::loadLayout("Minigames/Mini_Game_FindCat.json");
    if (!root_) return;
    addChild(root_, 0);
    const engine::Size win = mini::winSize();
    mini::sizeToTexture(mini::widget(root_, "Image_RoundIcon"),
                        "Minigames/Common/mini_ui_info_round_cn.png");
    Widget* pause = mini::widget(root_, "Button_Pause");
    // On a window 640 wide with a button 80 wide this gives 590, leaving 10 points between a
    // centred button and the edge.
    setUpTopBar(win.width - (pause ? pause->getContentSize().width / 2 : 0) - 10);
    mini::coverWindow(mini::widget(root_, "Image_Bg"));
    roundLabel_ = mini::widget(root_, "Label_Round");
    scoreLabel_ = mini::widget(root_, "Label_Coin");
    container_ = engine::LayerColor::create({0, 0, 0, 0}, win.width, win.height);
    if (!container_) return;
    // The container is fully transparent; with cascading on, its zero opacity would pass to the
    // boxes and hide them.
    container_->setCascadeColorEnabled(false);
    container_->setCascadeOpacityEnabled(false);
    // Layers ignore their anchor when placed unless told otherwise. With the anchor in use, the
    // container sits on the window's middle and scales about it.
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setAnchorPoint({0.5f, 0.5f});
    container_->setPosition(win.width / 2, win.height / 2);
    root_->addChild(container_, kBoxZ);
}

void MiniFindCatScene::startGame() {
    countdownIndex_ = 0;
    round_ = 1;
    score_ = 0;
    phase_ = kPhaseWait;
    refresh();
    showDecoration();
    startCountdown(EFFECT_CAT_BG, [this] {
        // The waiting boxes must go before the wave is laid out, or they would remain over it.
        removeChildByTag(kDecorationTag);
        createBoxWave();
    });
}

// Two closed boxes wait behind the countdown.
void MiniFindCatScene::showDecoration() {
    const engine::Size win = mini::winSize();
    auto* decoration = engine::Layer::create();
    decoration->setScale(0.8f);
    for (float x : {0.25f, 0.75f}) {
        // These boxes are not put in pauseList_, so getBoxes does not count them.
        if (Box* box = Box::create(kArmature, BOXSTATE_EMPTY)) {
            box->setPosition(x * win.width, 0.4f * win.height);
            decoration->addChild(box);
        }
    }
    addChild(decoration, kDecorationZ, kDecorationTag);
}

void MiniFindCatScene::refresh() {
    mini::setLabel(roundLabel_, std::to_string(round_));
    mini::setLabel(scoreLabel_, std::to_string(score_));
}

void MiniFindCatScene::restartGame() {
    MiniBaseLayer::restartGame();
    // A retry builds a whole new layer instead of resetting this one.
    replaceWith(create());
}

// Points are fractions of the window in the container's unscaled space, which has the window's
// size. Slots beyond the box count stay at the origin.
void MiniFindCatScene::setSlots(int boxes) {
    const engine::Size win = mini::winSize();
    const auto at = [win](float x, float y) { return engine::Vec2{x * win.width, y * win.height}; };
    if (boxes <= 2) {
        points_ = {at(0.25f, 0.4f), at(0.75f, 0.4f), {}, {}};
    } else if (boxes == 3) {
        points_ = {at(0.25f, 0.2f), at(0.75f, 0.2f), at(0.5f, 0.6f), {}};
    } else {
        points_ = {at(0.2f, 0.2f), at(0.8f, 0.2f), at(0.2f, 0.6f), at(0.8f, 0.6f)};
    }
}

std::vector<Box*> MiniFindCatScene::getBoxes() const {
    std::vector<Box*> boxes;
    for (const auto& node : pauseList_) {
        if (auto* box = dynamic_cast<Box*>(node.get())) boxes.push_back(box);
    }
    return boxes;
}

// Null for a slot with no box, such as slot 3 in a round of three.
Box* MiniFindCatScene::boxOnSlot(int slot) const {
    for (Box* box : getBoxes()) {
        if (box->getTarget() == slot) return box;
    }
    return nullptr;
}

// On a 640 by 960 window at scale 0.9, slot 0 of two boxes stands at (160, 384) in the container
// and (176, 393.6) in the window.
engine::Vec2 MiniFindCatScene::slotInWindow(int slot) const {
    return container_->convertToWorldSpace(points_[static_cast<size_t>(std::clamp(slot, 0, 3))]);
}

// The delay is an action on the layer, so pausing the game holds it and resuming continues with
// the time left. Calls are independent and do not replace each other.
void MiniFindCatScene::after(float delay, std::function<void()> then) {
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create(std::move(then))));
}
