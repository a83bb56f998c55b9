// The morning's floor cleaning: the cleaner, the dirty spots under it, the clean floor.
#include "hall/HallFloorCleaning.h"

#include <cstdio>

#include "bridge/SoundManage.h"
#include "engine/anim/ParticleSystemQuad.h"
#include "engine/core/Actions.h"
#include "frame/Form.h"
#include "frame/GTools.h"
#include "frame/ToolDrag.h"
#include "frame/UIGuideForm.h"
#include "hall/NavMenuForm.h"

using engine::ui::Widget;
using TouchType = HallFloorCleaning::TouchType;

namespace {
constexpr const char* kStarParticle = "animation/effect_wancheng_star.plist";
constexpr const char* kDustParticle = "animation/effect_cleaner_dust.plist";
constexpr int kSoundCleaning = 511, kSoundVacuum = 63, kSoundSpotGone = 72, kSoundFloorDone = 77;
constexpr int kStarZ = 100;
constexpr float kCleanerArrive = 1.0f, kCleanerReturn = 0.2f, kSpotFade = 0.5f;
constexpr float kVacuumStopDelay = 0.5f, kDoneBlock = 1, kPreparationDelay = 1;
}  // namespace

HallFloorCleaning::HallFloorCleaning(const HallRoom& room, std::function<void()> floorClean)
    : room_(room), floorClean_(std::move(floorClean)) {
    cleaner_ = Form::getChildWidgetByName(room_.root, "Panel_Cleaner");
    if (!cleaner_) return;
    cleaner_->setTouchEnabled(false);
    cleaner_->addTouchEventListener([this](engine::Ref*, TouchType type) { onTouchCleaner(type); });
    // The dust it blows out while it runs; the panel is shown only then.
    if (Widget* puff = Form::getChildWidgetByName(cleaner_, "Particle_Cleaner"))
        if (auto* dust = engine::ParticleSystemQuad::create(kDustParticle)) puff->addChild(dust);
}

void HallFloorCleaning::start() {
    SoundManage::instance()->playSound(kSoundCleaning);
    Form::showSubWidgetByName(room_.root, "Panel_Clearing");
    Form::showSubWidgetByName(room_.root, "Panel_Pop");
    dirtySpots_.clear();
    if (Widget* dirty = Form::getChildWidgetByName(room_.root, "Panel_Dirty")) {
        char name[32];
        const size_t count = dirty->getChildren().size();
        for (size_t i = 1; i <= count; ++i) {
            std::snprintf(name, sizeof name, "Img_Dirty_%zu", i);
            Widget* spot = Form::getChildWidgetByName(dirty, name);
            if (!spot) continue;
            Form::setHomePosition(spot);
            spot->setScale(1);
            spot->setVisible(true);
            spot->setOpacity(255);
            dirtySpots_.push_back({spot, 1});
        }
        dirty->setVisible(true);
    }
    if (!cleaner_) return;
    Form::hideSubWidgetByName(cleaner_, "Particle_Cleaner");
    Form::showSubWidgetByName(cleaner_, "Img_Cleaner_Sd");
    Form::showSubWidgetByName(cleaner_, "Img_Cleaner");
    cleaner_->setVisible(true);
    cleaner_->setTouchEnabled(true);
    Widget* from = Form::getChildWidgetByName(room_.root, "Panel_Prop_Dot1");
    Widget* to = Form::getChildWidgetByName(room_.root, "Panel_Prop_Dot2");
    if (from) cleaner_->setPosition(from->getPosition());
    cleaner_->stopAllActions();
    cleaner_->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kCleanerArrive, to ? to->getPosition() : cleaner_->getPosition()),
         engine::CallFunc::create([this] {
             Form::setHomePosition(cleaner_);
             room_.showGuide();
         })}));
}

void HallFloorCleaning::onTouchCleaner(TouchType type) {
    if (!cleaner_) return;
    switch (type) {
        case TouchType::BEGAN:
            room_.cancelGuide();
            startCleaner(cleaner_->getTouchBeganPosition());
            break;
        case TouchType::MOVED:
            room_.cancelGuide();
            snack::moveUnderFinger(cleaner_, cleaner_->getTouchMovePosition());
            sweepDirt();
            checkFinished();
            break;
        case TouchType::ENDED:
        case TouchType::CANCELED: {
            // The floor is clean: the cleaner stays put and its hum stops by itself.
            if (!cleaner_->isTouchEnabled()) break;
            const engine::Vec2 end = type == TouchType::ENDED ? cleaner_->getTouchEndPosition()
                                                              : cleaner_->getTouchMovePosition();
            snack::moveUnderFinger(cleaner_, end);
            cleaner_->runAction(
                engine::MoveTo::create(kCleanerReturn, Form::getHomePosition(cleaner_)));
            Form::showSubWidgetByName(cleaner_, "Img_Cleaner_Sd");
            Form::hideSubWidgetByName(cleaner_, "Particle_Cleaner");
            room_.showGuide();
            SoundManage::instance()->stopSound();
            break;
        }
    }
}

// The cleaner comes under the finger and starts humming.
void HallFloorCleaning::startCleaner(engine::Vec2 at) {
    cleaner_->stopAllActions();
    snack::moveUnderFinger(cleaner_, at);
    Form::showSubWidgetByName(cleaner_, "Particle_Cleaner");
    Form::hideSubWidgetByName(cleaner_, "Img_Cleaner_Sd");
    SoundManage::instance()->playSound(kSoundVacuum, true, true);
}

// Every dirty spot under the cleaner's mouth loses a layer of dirt; the last layer fades away.
void HallFloorCleaning::sweepDirt() {
    Widget* mouth = Form::getChildWidgetByName(cleaner_, "Panel_Collision");
    if (!mouth) return;
    const engine::Rect reach = GTools::toWorldRect(mouth);
    for (DirtySpot& spot : dirtySpots_) {
        if (spot.dirt <= 0 || !spot.spot->isVisible()) continue;
        if (!reach.intersectsRect(GTools::toWorldRect(spot.spot))) continue;
        if (spot.dirt >= 2) {
            --spot.dirt;
            continue;
        }
        spot.dirt = 0;
        spot.spot->runAction(engine::Sequence::create(
            {engine::FadeOut::create(kSpotFade),
             engine::CallFunc::create([] { SoundManage::instance()->playSound(kSoundSpotGone); }),
             engine::Hide::create()}));
    }
}

bool HallFloorCleaning::checkFinished() {
    for (const DirtySpot& spot : dirtySpots_)
        if (spot.dirt >= 1) return false;
    finish();
    return true;
}

void HallFloorCleaning::finish() {
    room_.cancelGuide();
    SoundManage::instance()->playSound(kSoundFloorDone);
    if (cleaner_) {
        cleaner_->setTouchEnabled(false);
        if (Widget* rest = Form::getChildWidgetByName(room_.root, "Panel_Prop_Dot2"))
            cleaner_->setPosition(rest->getPosition());
        Form::hideSubWidgetByName(cleaner_, "Particle_Cleaner");
    }
    hide();
    room_.form->delayExecute(room_.form, kVacuumStopDelay,
                             [] { SoundManage::instance()->stopSound(); });
}

void HallFloorCleaning::hide() {
    Form::hideSubWidgetByName(room_.root, "Panel_Clearing");
    Widget* pop = Form::getChildWidgetByName(room_.root, "Panel_Pop");
    if (pop) {
        pop->setVisible(false);
        Form::hideWidgetItem(pop);
    }
    const engine::Size window = room_.form->getWindowSize();
    room_.form->addParticleOnNode(kStarParticle, room_.form, {window.width / 2, window.height / 2},
                                  kStarZ);
    for (DirtySpot& spot : dirtySpots_) {
        // The last spot's fade is cut with the floor panel: its sound still goes with it.
        if (spot.spot->getNumberOfRunningActions() > 0)
            SoundManage::instance()->playSound(kSoundSpotGone);
        spot.spot->stopAllActions();
        spot.spot->setPosition(Form::getHomePosition(spot.spot));
        spot.spot->setScale(1);
    }
    if (Widget* start = Form::getChildWidgetByName(room_.root, "Panel_Prop_Dot1");
        start && cleaner_)
        cleaner_->setPosition(start->getPosition());
    if (NavMenuForm* nav = hallNavMenu()) nav->showTouchEnabledDelay(kDoneBlock);
    room_.form->delayExecute(room_.form, kPreparationDelay, [this] {
        if (floorClean_) floorClean_();
    });
}

// The hand drags from the cleaner to the first spot still dirty, ending where the finger
// brings the cleaner's mouth (below and left of the grip) onto the middle of the spot.
void HallFloorCleaning::showHint() const {
    UIGuideForm* guide = hallGuideForm();
    if (!guide || !cleaner_) return;
    const engine::Vec2 grip = GTools::toWorldPoint(cleaner_);
    const Widget* mouth = Form::getChildWidgetByName(cleaner_, "Panel_Collision");
    const engine::Rect reach =
        mouth ? GTools::toWorldRect(mouth) : engine::Rect(grip.x, grip.y, 0, 0);
    const engine::Vec2 mouthFromGrip = engine::Vec2{reach.getMidX(), reach.getMidY()} - grip;
    for (const DirtySpot& spot : dirtySpots_)
        if (spot.dirt >= 1) {
            const engine::Rect dirt = GTools::toWorldRect(spot.spot);
            guide->showSlideGuide(grip,
                                  engine::Vec2{dirt.getMidX(), dirt.getMidY()} - mouthFromGrip);
            return;
        }
}
