// The morning's floor cleaning: the cleaner rolls in, the player drags it over the dirty spots on
// the floor until every spot has faded, and the day's preparation follows.
#include <cstdio>

#include "bridge/SoundManage.h"
#include "engine/anim/ParticleSystemQuad.h"
#include "engine/core/Actions.h"
#include "frame/GTools.h"
#include "frame/ToolDrag.h"
#include "frame/UIGuideForm.h"
#include "hall/HallForm.h"
#include "hall/NavMenuForm.h"

using engine::ui::Widget;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {
constexpr const char* kStarParticle = "animation/effect_wancheng_star.plist";
constexpr const char* kDustParticle = "animation/effect_cleaner_dust.plist";
constexpr int kSoundCleaning = 511, kSoundVacuum = 63, kSoundSpotGone = 72, kSoundFloorDone = 77;
constexpr int kStarZ = 100;
constexpr float kCleanerArrive = 1.0f, kCleanerReturn = 0.2f, kSpotFade = 0.5f;
constexpr float kVacuumStopDelay = 0.5f, kDoneBlock = 1, kPreparationDelay = 1;
}  // namespace

// The cleaner's touches are set once; the floor cleaning only switches them on.
void HallForm::placeCleaner() {
    // The layout may lack the cleaner; cleaner_ then stays null, and the later steps test for it.
    cleaner_ = getChildWidgetByName(root_, "Panel_Cleaner");
    if (!cleaner_) return;
    cleaner_->setTouchEnabled(false);
    cleaner_->addTouchEventListener(
        [this](engine::Ref* sender, TouchType type) { onTouchCleanerCallback(sender, type); });
    // The dust it blows out while it runs; the panel is shown only then.
    if (Widget* puff = getChildWidgetByName(cleaner_, "Particle_Cleaner"))
        if (auto* dust = engine::ParticleSystemQuad::create(kDustParticle)) puff->addChild(dust);
}

// Resets the spots, then rolls the cleaner in from Panel_Prop_Dot1 to Panel_Prop_Dot2. From there
// the touch callback drives the work: each move sweeps, then checks whether the floor is done, and
// that check leads on to the preparation.
void HallForm::showShopCleaningMode() {
    SoundManage::instance()->playSound(kSoundCleaning);
    showSubWidgetByName(root_, "Panel_Clearing");
    showSubWidgetByName(root_, "Panel_Pop");
    dirtySpots.clear();
    if (Widget* dirty = getChildWidgetByName(root_, "Panel_Dirty")) {
        char name[32];
        // The child count is an upper bound for the numbers in the names. With 5 children,
        // Img_Dirty_1 to Img_Dirty_5 are looked up, and a number without a widget is skipped
        // rather than ending the search.
        const size_t count = dirty->getChildren().size();
        for (size_t i = 1; i <= count; ++i) {
            std::snprintf(name, sizeof name, "Img_Dirty_%zu", i);
            Widget* spot = getChildWidgetByName(dirty, name);
            if (!spot) continue;
            // hideShopCleaningMode() puts the spot back to this recorded position.
            setHomePosition(spot);
            spot->setScale(1);
            spot->setVisible(true);
            // An earlier sweep may have left the spot faded or hidden, so full opacity and
            // visibility are restored for each cleaning.
            spot->setOpacity(255);
            // A dirt of 1 means that a single touch of the mouth starts the fade.
            dirtySpots.push_back({spot, 1});
        }
        dirty->setVisible(true);
    }
    if (!cleaner_) return;
    hideSubWidgetByName(cleaner_, "Particle_Cleaner");
    showSubWidgetByName(cleaner_, "Img_Cleaner_Sd");
    showSubWidgetByName(cleaner_, "Img_Cleaner");
    cleaner_->setVisible(true);
    cleaner_->setTouchEnabled(true);
    Widget* from = getChildWidgetByName(root_, "Panel_Prop_Dot1");
    Widget* to = getChildWidgetByName(root_, "Panel_Prop_Dot2");
    if (from) cleaner_->setPosition(from->getPosition());
    cleaner_->stopAllActions();
    cleaner_->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kCleanerArrive, to ? to->getPosition() : cleaner_->getPosition()),
         engine::CallFunc::create([this] {
             setHomePosition(cleaner_);
             showGuide();
         })}));
}

void HallForm::onTouchCleanerCallback(engine::Ref* sender, TouchType type) {
    (void)sender;
    if (!cleaner_) return;
    switch (type) {
        case TouchType::BEGAN:
            cancelGuide();
            startCleaner(cleaner_->getTouchBeganPosition());
            break;
        case TouchType::MOVED:
            cancelGuide();
            snack::moveUnderFinger(cleaner_, cleaner_->getTouchMovePosition());
            sweepDirt();
            // The check follows the sweep in the same move event, so the move that takes the last
            // spot also ends the cleaning, without waiting for the finger to lift.
            checkFinishClean();
            break;
        case TouchType::ENDED:
        case TouchType::CANCELED: {
            // The floor is clean: the cleaner stays put and its hum stops by itself.
            if (!cleaner_->isTouchEnabled()) break;
            // A cancelled touch is placed by its last move position, a finished one by its end
            // position.
            const engine::Vec2 end = type == TouchType::ENDED ? cleaner_->getTouchEndPosition()
                                                              : cleaner_->getTouchMovePosition();
            snack::moveUnderFinger(cleaner_, end);
            cleaner_->runAction(engine::MoveTo::create(kCleanerReturn, getHomePosition(cleaner_)));
            showSubWidgetByName(cleaner_, "Img_Cleaner_Sd");
            hideSubWidgetByName(cleaner_, "Particle_Cleaner");
            showGuide();
            SoundManage::instance()->stopSound();
            break;
        }
    }
}

// The cleaner comes under the finger and starts humming.
void HallForm::startCleaner(engine::Vec2 at) {
    // A return move from the last release may still be running and would pull the cleaner away
    // from the finger.
    cleaner_->stopAllActions();
    snack::moveUnderFinger(cleaner_, at);
    showSubWidgetByName(cleaner_, "Particle_Cleaner");
    hideSubWidgetByName(cleaner_, "Img_Cleaner_Sd");
    SoundManage::instance()->playSound(kSoundVacuum, true, true);
}

// Every dirty spot under the cleaner's mouth loses a layer of dirt; the last layer fades away.
void HallForm::sweepDirt() {
    // Only this panel cleans, not the whole cleaner. It and the spots have different parents, so
    // their rectangles are compared in world coordinates.
    Widget* mouth = getChildWidgetByName(cleaner_, "Panel_Collision");
    if (!mouth) return;
    const engine::Rect reach = GTools::toWorldRect(mouth);
    for (DirtySpot& spot : dirtySpots) {
        // Spots already swept are passed over; otherwise every further move across one would start
        // another fade and another sound.
        if (spot.dirt <= 0 || !spot.spot->isVisible()) continue;
        if (!reach.intersectsRect(GTools::toWorldRect(spot.spot))) continue;
        // A layer goes per move event, not per stroke: a spot with dirt 2 drops to 1 on the first
        // overlapping move and starts to fade on the next one that overlaps.
        if (spot.dirt >= 2) {
            --spot.dirt;
            continue;
        }
        // The count falls to 0 before the 0.5 s fade begins, so checkFinishClean() treats the spot
        // as done at once, while it is still visible.
        spot.dirt = 0;
        spot.spot->runAction(engine::Sequence::create(
            {engine::FadeOut::create(kSpotFade),
             engine::CallFunc::create([] { SoundManage::instance()->playSound(kSoundSpotGone); }),
             engine::Hide::create()}));
    }
}

// More than a query: when no spot has dirt left it also runs finishFloorCleaning(). An empty list
// counts as done, so a layout without spots ends the cleaning at the first move.
bool HallForm::checkFinishClean() {
    for (const DirtySpot& spot : dirtySpots)
        if (spot.dirt >= 1) return false;
    finishFloorCleaning();
    return true;
}

void HallForm::finishFloorCleaning() {
    cancelGuide();
    SoundManage::instance()->playSound(kSoundFloorDone);
    if (cleaner_) {
        // The release branch of onTouchCleanerCallback() reads this flag to tell a finished floor
        // from an ordinary release, and then sends no cleaner home and shows no new hint.
        cleaner_->setTouchEnabled(false);
        if (Widget* rest = getChildWidgetByName(root_, "Panel_Prop_Dot2"))
            cleaner_->setPosition(rest->getPosition());
        hideSubWidgetByName(cleaner_, "Particle_Cleaner");
    }
    hideShopCleaningMode();
    // The release branch leaves early once the floor is done and so skips its own stopSound();
    // this delayed call ends the vacuum's sound instead.
    delayExecute(this, kVacuumStopDelay, [] { SoundManage::instance()->stopSound(); });
}

// Clears away the cleaning screen and schedules the next phase. The spots are only put back in
// place here; their opacity and dirt are renewed when the next cleaning starts.
void HallForm::hideShopCleaningMode() {
    hideSubWidgetByName(root_, "Panel_Clearing");
    Widget* pop = getChildWidgetByName(root_, "Panel_Pop");
    if (pop) {
        pop->setVisible(false);
        hideWidgetItem(pop);
    }
    const engine::Size window = getWindowSize();
    addParticleOnNode(kStarParticle, this, {window.width / 2, window.height / 2}, kStarZ);
    for (DirtySpot& spot : dirtySpots) {
        // The last spot's fade is cut with the floor panel: its sound still goes with it.
        if (spot.spot->getNumberOfRunningActions() > 0)
            SoundManage::instance()->playSound(kSoundSpotGone);
        // Stopping the sequence also drops its final Hide, so a spot caught in mid-fade keeps its
        // partial opacity until showShopCleaningMode() resets it.
        spot.spot->stopAllActions();
        spot.spot->setPosition(getHomePosition(spot.spot));
        spot.spot->setScale(1);
    }
    // This comes after the placing at Panel_Prop_Dot2 and overrides it when both markers exist:
    // the cleaner ends where its next roll-in begins.
    if (Widget* start = getChildWidgetByName(root_, "Panel_Prop_Dot1"); start && cleaner_)
        cleaner_->setPosition(start->getPosition());
    // The menu is given the same 1 s that passes before the preparation appears.
    if (NavMenuForm* nav = navMenu()) nav->showTouchEnabledDelay(kDoneBlock);
    delayExecute(this, kPreparationDelay, [this] { showDailyWorkBeforeShopOpened(); });
}

// The hand drags from the cleaner to the first spot still dirty.
void HallForm::showCleaningHint() {
    UIGuideForm* guide = guideForm();
    if (!guide || !cleaner_) return;
    for (const DirtySpot& spot : dirtySpots)
        if (spot.dirt >= 1) {
            guide->showSlideGuide(GTools::toWorldPoint(cleaner_), GTools::toWorldPoint(spot.spot));
            return;
        }
}
