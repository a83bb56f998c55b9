#include "stations/MakeCupCakeStirForm.h"

#include "bridge/SoundManage.h"
#include "engine/core/Actions.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "stations/HintPoints.h"

using engine::ui::Widget;

namespace {
constexpr float kArrive = 1.0f, kLeaveWait = 0.5f, kLeave = 1.0f, kCupArrive = 1.0f;
constexpr float kBowlWait = 2.5f, kTouchRest = 0.5f, kPourSound = 1.0f, kCupFill = 0.2f;
constexpr float kSlideLift = 0.2f;  // the pour hint starts a little above the bowl's middle
enum Guide { kGuideStir = 1, kGuidePour = 2 };
}  // namespace

bool MakeCupCakeStirForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    bowl_ = need("Panel_Bowl");
    bowlCatch_ = need(bowl_, "Panel_Collision");
    mixer_ = need("Panel_Stir");
    whisk_ = need(mixer_, "Panel_Collision");
    cup_ = need("Panel_Cup");
    cupCatch_ = need(cup_, "Panel_Collision");
    engine::Node* batterNode = bowl_ ? bowl_->findDescendantByName("FileNode_2") : nullptr;
    spatula_ = batterNode ? batterNode->findDescendantByName("Image_3") : nullptr;
    batter_ = runTimeline(batterNode, kBatterLayout);
    beaters_ =
        runTimeline(mixer_ ? mixer_->findDescendantByName("FileNode_1") : nullptr, kMixerLayout);
    cupFill_ = runTimeline(cup_ ? cup_->findDescendantByName("FileNode_3") : nullptr, kCupLayout);
    setUpTool(mixer_, false, [this](engine::Ref* s, TouchType t) { onTouchStirCallBack(s, t); });
    setUpTool(bowl_, false, [this](engine::Ref* s, TouchType t) { onTouchBowlCallBack(s, t); });
    // The cup is not set up as a tool, so its home is recorded here. This has to happen before
    // initData moves it out of the window, or mixed could not bring it back to its place.
    if (cup_) setHomePosition(cup_);
    initData();
    return true;
}

void MakeCupCakeStirForm::initData() {
    if (batter_) batter_->play("animation0", false);
    if (beaters_) beaters_->play("daiji", false);
    if (cupFill_) cupFill_->play("animation0", false);
    guideState_ = kGuideStir;
    // In a window 960 wide this is x 1440, so the cup and the mixer start well past the right
    // edge.
    const float away = getWindowSize().width * 1.5f;
    if (cup_) cup_->setPositionX(away);
    if (!mixer_) return;
    mixer_->setPositionX(away);
    restoreWidgetPosition(mixer_, kArrive);
    // The delay equals the time of the glide, so the mixer can be taken once it has arrived.
    runAfter(this, kArrive, [this] {
        mixer_->setTouchEnabled(true);
        showGuide();
    });
}

// ---------------------------------------------------------------- mixing

void MakeCupCakeStirForm::onTouchStirCallBack(engine::Ref*, TouchType type) {
    if (stage_ != kStirring) return;  // mixed: the mixer is on its way out
    dragTool(mixer_, type);
    if (type == TouchType::BEGAN && beaters_) beaters_->play("jiaoban", true);
    if (type == TouchType::MOVED) checkMixing();
    if (!isRelease(type)) return;
    if (beaters_) beaters_->play("daiji", false);
    pauseMixing();
    SoundManage::instance()->stopSound();
    showGuideAfter(kGuideRearm);
    delayEnableWidget(mixer_, kTouchRest);
}

// The whisk has to spend the length of animation1 inside the bowl, in one go or in several.
// mixingStarted_ stays true after the first contact, while mixingRunning_ follows whether the
// whisk is in the bowl now.
void MakeCupCakeStirForm::checkMixing() {
    if (!hits(whisk_, bowlCatch_)) return pauseMixing();
    if (!mixingStarted_) {
        mixingStarted_ = true;
        mixingRunning_ = true;
        if (batter_) {
            batter_->setAnimationEndCallFunc("animation1", [this] { mixed(); });
            // If the animation cannot play, its end would not come either, so the batter counts as
            // mixed at once.
            if (!batter_->play("animation1", false)) return mixed();
        }
    } else if (!mixingRunning_) {
        // Back in the bowl: the batter goes on from the frame where it stopped.
        mixingRunning_ = true;
        if (batter_) batter_->resume();
    }
    if (!whirring_) {
        whirring_ = true;
        SoundManage::instance()->playSound(RES_SOUND_WHISK, true, true);
    }
}

void MakeCupCakeStirForm::pauseMixing() {
    mixingRunning_ = false;
    // Before the first contact there is no mixing to hold, and the opening animation is left to
    // run.
    if (batter_ && mixingStarted_) batter_->pause();
    // Only a running whirr is stopped, so a move outside the bowl keeps the pick-up sound.
    if (!whirring_) return;
    whirring_ = false;
    SoundManage::instance()->stopSound();
}

void MakeCupCakeStirForm::mixed() {
    SoundManage::instance()->stopSound();
    whirring_ = false;
    mixingRunning_ = false;
    if (batter_) batter_->play("animation2", false);
    if (beaters_) beaters_->play("daiji", false);
    // From here the mixer's touch callback returns at once, even if the finger is still on it.
    stage_ = kPouring;
    cancelGuide();
    guideState_ = kGuidePour;
    mixer_->setTouchEnabled(false);
    mixer_->stopAllActions();
    restoreWidgetPosition(mixer_, kToolReturn);
    // The mixer leaves at its home height, so after gliding back it goes out in a level line.
    const engine::Vec2 away{getWindowSize().width * 1.5f, getHomePosition(mixer_).y};
    // Out of the window it is hidden too, so that its parts are not found by name.
    mixer_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kLeaveWait), engine::MoveTo::create(kLeave, away),
         engine::Hide::create(),
         engine::CallFunc::create([this] { restoreWidgetPosition(cup_, kCupArrive); })}));
    // The wait adds up the moves above: 0.5 s of delay, 1 s for the mixer to leave and 1 s for the
    // cup to arrive. Changing one of those times means changing kBowlWait too.
    runAfter(this, kBowlWait, [this] {
        if (bowl_) bowl_->setTouchEnabled(true);
        showGuide();
    });
}

// ---------------------------------------------------------------- pouring

void MakeCupCakeStirForm::onTouchBowlCallBack(engine::Ref*, TouchType type) {
    if (stage_ != kPouring || pouring_) return;
    dragTool(bowl_, type);
    // The spatula is hidden while the bowl is carried and comes back when the bowl has had time to
    // return home.
    if (type == TouchType::BEGAN && spatula_) spatula_->setVisible(false);
    if (type == TouchType::MOVED) checkPouring();
    if (!isRelease(type)) return;
    SoundManage::instance()->stopSound();
    delayEnableWidget(bowl_, kTouchRest);
    runAfter(this, kToolReturn, [this] {
        if (spatula_) spatula_->setVisible(true);
        showGuide();
    });
}

void MakeCupCakeStirForm::checkPouring() {
    if (!pouring_ && hits(cupCatch_, bowl_)) pour();
}

// Fixes the bowl beside the cup and lets the animations finish the pour. pouring_ is not cleared
// afterwards, so the batter can be poured once.
void MakeCupCakeStirForm::pour() {
    pouring_ = true;
    cancelGuide();
    bowl_->stopAllActions();
    bowl_->setTouchEnabled(false);
    // The bowl's position is set one scaled bowl width left of the cup's catch area: with the
    // catch at x 700 and a bowl 300 wide, x becomes 400. The point is in world space and must be
    // converted before it is used as a position.
    const engine::Vec2 lip = GTools::toWorldPoint(cupCatch_) -
                             engine::Vec2{bowl_->getContentSize().width * bowl_->getScaleX(), 0};
    bowl_->setPosition(bowl_->getParent()->convertToNodeSpace(lip));
    runAfter(this, kPourSound,
             [] { SoundManage::instance()->playSound(RES_SOUND_BATTER_POUR, true, true); });
    runAfter(this, kCupFill, [this] {
        if (!cupFill_) return;
        // The end callback is set before the animation starts, and it leaves the cup in its filled
        // state.
        cupFill_->setAnimationEndCallFunc("animation1",
                                          [this] { cupFill_->play("animation2", false); });
        cupFill_->play("animation1", false);
    });
    // Without a timeline, or if it cannot play, the pour ends at once so that the station can
    // still be completed.
    if (!batter_) return poured();
    batter_->setAnimationEndCallFunc("animation3", [this] { poured(); });
    if (!batter_->play("animation3", false)) poured();
}

void MakeCupCakeStirForm::poured() {
    SoundManage::instance()->stopSound();
    if (batter_) batter_->pause();
    restoreWidgetPosition(bowl_, kToolReturn);
    // The step is finished only after the bowl has had its time to glide home and the spatula is
    // back in it.
    runAfter(this, kToolReturn, [this] {
        if (spatula_) spatula_->setVisible(true);
        finishMiddleStep(kParticleAllDone, kDoneParticleZ);
    });
}

// ---------------------------------------------------------------- guide

void MakeCupCakeStirForm::onScheduleGuide(float) {
    UIGuideForm* overlay = guide();
    if (!overlay) return;
    if (guideState_ == kGuideStir && mixer_ && bowlCatch_) {
        // The hand holds the mixer where its whisk swings through the bowl's batter.
        overlay->showRoll(GTools::toWorldPoint(mixer_),
                          snack::fingerBringing(mixer_, whisk_, snack::rollCentreIn(bowlCatch_)));
    } else if (guideState_ == kGuidePour && bowl_ && cupCatch_) {
        const float lift = kSlideLift * bowl_->getContentSize().height * bowl_->getScaleY();
        overlay->showSlideGuide(GTools::toWorldPoint(bowl_) + engine::Vec2{0, lift},
                                GTools::toWorldPoint(cupCatch_));
    }
}
