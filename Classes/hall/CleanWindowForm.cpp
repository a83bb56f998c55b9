// Window cleaning: building the screen from its layout, the three steps, their hints and the
// end of the task. The tools' touch handling is in CleanWindowTools.cpp.
#include "hall/CleanWindowForm.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "bridge/SoundManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "frame/UIManager.h"
#include "hall/CleanWindowSparkles.h"
#include "hall/CleanWindowWellDone.h"

using engine::ui::Widget;

namespace {
constexpr const char* kLayout = "ui/UI_CleanWindow.csb";
constexpr const char* kDirtPicture = "imgs/cleanwindow/ani_chuangtai_wuzi.png";
// Indexed by step minus one, like kToolSounds and the handlers in listenToTools(). The three lists
// must keep the same order, or a tool would get another one's sound or touch handling.
constexpr const char* kToolNames[3] = {"Img_WaterCan", "Img_Rop", "Img_Brush"};
constexpr int kToolSounds[3] = {RES_SOUND_WATERING, RES_SOUND_SQUEEGEE, RES_SOUND_SCRUB};
constexpr float kToolArrive = 1.0f;
constexpr float kShowerFall = 0.25f;
}  // namespace

CleanWindowForm::~CleanWindowForm() {
    // Leaving with a tool in hand must not leave its loop playing over the next screen.
    if (heldSound_ != 0) SoundManage::instance()->stopSound(heldSound_);
}

// createUI() has to come before playStep1(): the step looks for its spots in panelDirty_ and sends
// its tool to the home position that placeTools() stored. A layout that cannot be loaded makes
// init() fail before either runs.
bool CleanWindowForm::init() {
    if (!Form::init()) return false;
    root_ = engine::LayoutReader::createNode(kLayout);
    if (!root_) return false;
    addChild(root_, 0);
    createUI();
    playStep1();
    return true;
}

void CleanWindowForm::createUI() {
    panelDirty_ = getChildWidgetByName(root_, "Panel_Dirty");
    panelTools_ = getChildWidgetByName(root_, "Panel_Tools");
    placeWindow();
    placeTools();
    // A failed build is tolerated. Without a texture erase() does nothing and isClean() answers
    // true, so the wiping step then ends on its spots alone.
    if (panelDirty_)
        dirt_.build(getChildWidgetByName(panelDirty_, "Img_Dirty_Window"), kDirtPicture);
}

void CleanWindowForm::placeWindow() {
    const engine::Size window = getWindowSize();
    if (Widget* bg = getChildWidgetByName(root_, "Img_Bg")) {
        bg->setLocalZOrder(0);
        bg->setPosition(window.width / 2, window.height / 2);
        GTools::layoutScale(bg);
    }
    if (Widget* board = getChildWidgetByName(root_, "Img_Board")) {
        board->setPositionX(window.width / 2);
        GTools::layoutScaleX(board);
    }
    if (Widget* next = getChildWidgetByName(root_, "Img_Next")) {
        next->setVisible(false);
        GTools::layoutRight(next);
    }
    if (!panelDirty_) return;
    // The glass, its grime and its spots stay together under the window, which hangs from the
    // top centre of any window size.
    panelDirty_->setPosition((window.width - 960) / 2, window.height - 640);
    if (Widget* closet = getChildWidgetByName(panelDirty_, "Img_Closet")) {
        closet->setLocalZOrder(0);
        // The panel must already stand at its final place, because the top centre of the window is
        // converted into the panel's own space.
        closet->setPosition(panelDirty_->convertToNodeSpace({window.width / 2, window.height}));
    }
}

void CleanWindowForm::placeTools() {
    const float width = getWindowSize().width;
    for (int i = 0; i < 3; ++i) {
        Tool& t = tools_[static_cast<size_t>(i)];
        t.widget = getChildWidgetByName(panelTools_, kToolNames[i]);
        t.sound = kToolSounds[i];
        if (!t.widget) continue;
        // The tools share the width in quarters: at 960 they stand at 240, 480 and 720. That place
        // is stored as home first, and only then is the tool moved one full width to the right, to
        // 1200 and beyond, where it waits until startStep() brings it in.
        t.widget->setPositionX(width * 0.25f * static_cast<float>(i + 1));
        setHomePosition(t.widget);
        t.widget->setPositionX(t.widget->getPositionX() + width);
        // A waiting tool takes no touches; startStep() turns them on when it arrives.
        t.widget->setTouchEnabled(false);
        t.shadow = getChildWidgetByName(t.widget, "Img_Shadow");
        GTools::setWidgetZOrder(t.widget, "Img_Shadow", -1);
    }
    listenToTools();
    placeCan();
}

void CleanWindowForm::listenToTools() {
    using Handler = void (CleanWindowForm::*)(engine::Ref*, Widget::TouchEventType);
    constexpr Handler kHandlers[3] = {&CleanWindowForm::onTouchItem1Callback,
                                      &CleanWindowForm::onTouchItem2Callback,
                                      &CleanWindowForm::onTouchItem3Callback};
    for (size_t i = 0; i < 3; ++i) {
        if (!tools_[i].widget) continue;
        // Each listener keeps its own copy of the member pointer, since the table and the loop
        // variable are gone by the time a touch arrives.
        const Handler handler = kHandlers[i];
        tools_[i].widget->addTouchEventListener(
            [this, handler](engine::Ref* sender, Widget::TouchEventType type) {
                (this->*handler)(sender, type);
            });
    }
}

void CleanWindowForm::placeCan() {
    Widget* can = tools_[0].widget;
    if (!can) return;
    // This block, not the whole can, is the area wetSpots() tests against the spots. Without it no
    // spot gets wet.
    canBlock_ = getChildWidgetByName(can, "Panel_Block");
    canShower_ = getChildWidgetByName(can, "Img_Dot_Particle");
    GTools::setWidgetZOrder(can, "Img_Part_2", -1);
    GTools::setWidgetZOrder(can, "Img_Dot_Particle", -1);
    if (!canShower_) return;
    // The holder itself stays see-through; the drops inside it show and keep falling.
    canShower_->setOpacity(0);
    // With cascading on, the holder's zero opacity would reach the drops as well and hide them.
    canShower_->setCascadeOpacityEnabled(false);
    // Hidden until grabTool() picks up the can, and hidden again on release.
    canShower_->setVisible(false);
    if (Widget* drops = getChildWidgetByName(canShower_, "Img_Drops")) {
        // The drops slide by (-4, -14) in a quarter of a second and are put back at their starting
        // point, over and over. Without the jump back they would drift away from the can.
        const engine::Vec2 top = drops->getPosition();
        drops->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(kShowerFall, {-4, -14}), engine::PlaceAt::create(top)})));
    }
}

// Gives null for a step outside 1 to 3, such as the 0 that step_ holds before the first step. The
// private tool() indexes without this check, so its callers must pass a valid step.
engine::ui::Widget* CleanWindowForm::getTool(int step) const {
    if (step < 1 || step > 3) return nullptr;
    return tools_[static_cast<size_t>(step - 1)].widget;
}

// Only the corner of the glass is converted from world space; width and height are passed on
// unchanged, which fits as long as the form itself is not scaled. Without a dirt texture there is
// no glass to measure and nothing is shown.
void CleanWindowForm::twinkleOverGlass(int z) {
    if (!dirt_.texture()) return;
    const engine::Rect glass = GTools::toWorldRect(dirt_.texture()->getSprite());
    const engine::Vec2 corner = convertToNodeSpace(glass.origin);
    snack::twinkleOverGlass(this, {corner.x, corner.y, glass.size.width, glass.size.height}, z);
}

engine::Vec2 CleanWindowForm::windowCentre() const {
    return {getWindowSize().width / 2, getWindowSize().height / 2};
}

// ---------------------------------------------------------------- steps

void CleanWindowForm::playStep1() {
    startStep(1, "Img_Water_%d", kWetMoves);
}
void CleanWindowForm::playStep2() {
    // Works on the same four water spots that step 1 has made visible, this time to fade them out.
    startStep(2, "Img_Water_%d", kWipeMoves);
}
void CleanWindowForm::playStep3() {
    startStep(3, "Img_Dirty_%d", kScrubMoves);
}

void CleanWindowForm::startStep(int step, const char* spotName, int counter) {
    step_ = step;
    stepFinished_ = false;
    spots_.clear();
    for (int k = 1; k <= 4; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, spotName, k);
        Widget* spot = getChildWidgetByName(panelDirty_, name);
        if (!spot) continue;
        spot->stopAllActions();
        if (step == 1) spot->setOpacity(0);
        if (step == 2) spot->setOpacity(255);
        spot->setVisible(true);
        spots_.push_back({spot, counter});
    }
    Widget* active = tool(step).widget;
    if (!active) return;
    active->runAction(
        engine::Sequence::create({engine::MoveTo::create(kToolArrive, getHomePosition(active)),
                                  engine::CallFunc::create([this, active] {
                                      active->setTouchEnabled(true);
                                      showGuide();
                                  })}));
}

bool CleanWindowForm::checkIsDirtyClean() const {
    return std::none_of(spots_.begin(), spots_.end(),
                        [](const Spot& spot) { return spot.movesLeft >= 1; });
}

std::vector<Widget*> CleanWindowForm::getSpots() const {
    std::vector<Widget*> widgets;
    for (const Spot& spot : spots_) widgets.push_back(spot.widget);
    return widgets;
}

int CleanWindowForm::getMovesLeft(const Widget* spot) const {
    const auto found = std::find_if(spots_.begin(), spots_.end(),
                                    [spot](const Spot& s) { return s.widget == spot; });
    return found == spots_.end() ? 0 : found->movesLeft;
}

// A finished step: the tool goes home for good, a burst of stars over the window and a chime.
void CleanWindowForm::finishStep(int step, int particleZ) {
    // From here toolTouchStarts() turns every touch away, including the end of the one still in
    // progress. Watering and scrubbing finish in the middle of a move, so releaseTool() will not
    // run for them, and the sound, the way home and the shadow are dealt with below.
    stepFinished_ = true;
    SoundManage::instance()->stopSound(tool(step).sound);
    heldSound_ = 0;
    cancelGuide();
    Tool& done = tool(step);
    if (done.widget) {
        done.widget->stopAllActions();
        done.widget->runAction(engine::MoveTo::create(0.2f, getHomePosition(done.widget)));
        done.widget->setTouchEnabled(false);
        done.widget->setVisible(true);
    }
    if (done.shadow) done.shadow->setVisible(true);
    addParticleOnNode(kParticleStars, this, windowCentre(), particleZ);
    twinkleOverGlass(particleZ);
    delayExecute(this, 0.1f, [] { SoundManage::instance()->playSound(RES_SOUND_ITEM_DONE); });
}

void CleanWindowForm::finishWatering() {
    finishStep(1, 10);
    // The can is still in the player's hand at this point, so its shower has to be switched off
    // here.
    if (canShower_) canShower_->setVisible(false);
    // stepFinished_ stays true during this pause, until startStep() clears it, so no tool reacts
    // between two steps.
    delayExecute(this, 1.0f, [this] { playStep2(); });
}

void CleanWindowForm::finishWiping() {
    finishStep(2, 100);
    // The glass passes with just under a tenth of its pixels still dirty, and hiding the layer
    // removes that rest. The texture itself is kept, because twinkleOverGlass() still measures the
    // glass by it at later steps.
    if (dirt_.texture()) dirt_.texture()->setVisible(false);
    delayExecute(this, 1.0f, [this] { playStep3(); });
}

void CleanWindowForm::finishScrubbing() {
    finishStep(3, 10);
    delayExecute(this, 0.2f, [this] { showGameOver(); });
}

// ---------------------------------------------------------------- hints

void CleanWindowForm::showGuide() {
    guide_.arm([this] { onScheduleGuide(kGuideDelay); });
}

// Only the hint: the steps' own delays keep running.
void CleanWindowForm::cancelGuide() {
    guide_.cancel();
}

void CleanWindowForm::onScheduleGuide(float) {
    auto* guide = UIManager::instance()->find<UIGuideForm>(WINDOW_ID_GUIDE);
    Widget* active = getTool(step_);
    if (!guide || !active) return;
    std::vector<Widget*> open;
    for (const Spot& spot : spots_) {
        if (spot.movesLeft > 0) open.push_back(spot.widget);
    }
    if (open.empty()) {
        // The wet spots are wiped but the squeegee's step goes on while grime is left on the
        // glass: the hand sweeps it from side to side over what is still dirty.
        if (step_ == 2) showSweepGuide(*guide, GTools::toWorldPoint(active));
        return;
    }
    Widget* target = open[static_cast<size_t>(GTools::random(0, static_cast<int>(open.size())))];
    guide->showSlideGuide(GTools::toWorldPoint(active), GTools::toWorldPoint(target));
}

void CleanWindowForm::showSweepGuide(UIGuideForm& guide, engine::Vec2 tool) const {
    const std::vector<snack::CleanWindowDirt::Stroke> strokes = dirt_.strokesLeft();
    if (strokes.empty()) return;
    std::vector<engine::Vec2> path{tool};
    bool rightward = true;
    for (const snack::CleanWindowDirt::Stroke& stroke : strokes) {
        path.push_back(rightward ? stroke.from : stroke.to);
        path.push_back(rightward ? stroke.to : stroke.from);
        rightward = !rightward;
    }
    guide.showTrack(path);
}

// ---------------------------------------------------------------- end

void CleanWindowForm::showGameOver() {
    SoundManage::instance()->playSound(RES_SOUND_STEP_DONE);
    addParticleOnNode(kParticleAllDone, this, windowCentre(), 100);
    twinkleOverGlass(100);
    // The hall replaces this form, so the continuation must not reach back into it.
    snack::openCleanWindowWellDone([] {
        if (GameScene* cafe = GameScene::running()) cafe->showWinForm(WINDOW_ID_HALL);
        snack::post(snack::WindowCleanNotice{WINDOW_ID_CLEAN_WINDOW});
    });
}
