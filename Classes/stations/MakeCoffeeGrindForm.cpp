#include "stations/MakeCoffeeGrindForm.h"

#include <algorithm>
#include <cmath>

#include "bridge/SoundManage.h"
#include "engine/anim/ParticleSystemQuad.h"
#include "engine/core/Actions.h"
#include "engine/ui/ImageView.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "stations/HintPoints.h"

using engine::Vec2;
using engine::ui::ImageView;
using engine::ui::Widget;

const std::array<const char*, 3> MakeCoffeeGrindForm::imgbagcoffee{
    "imgs/snacks/coffee/kafeidai_2.png", "imgs/snacks/coffee/kafeidai_3.png",
    "imgs/snacks/coffee/kafeidai_4.png"};
const std::array<const char*, 3> MakeCoffeeGrindForm::imgmashinecoffee{
    "imgs/snacks/coffee/modouji_wan_kafeidou_1.png",
    "imgs/snacks/coffee/modouji_wan_kafeidou_2.png",
    "imgs/snacks/coffee/modouji_wan_kafeidou_3.png"};

namespace {
constexpr int kDoneZ = 14;
constexpr const char* kFullDrawer = "imgs/snacks/coffee/modouji_chouti.png";
// kBusy must stay shorter than kPourGlide: the mill's picture changes after 0.2 s, while the scoop
// is still held over it, and the scoop is let go after 0.6 s. kTip also fits inside the glide, so
// the beans have faded before the scoop can be filled again.
constexpr float kStart = 0.5f, kTip = 0.5f, kPourGlide = 0.6f, kBusy = 0.2f, kRearm = 0.5f;
constexpr float kLoadedAngle = 30, kGrinderMove = 0.5f, kGrindSound = 1.0f;
// The hub is given as fractions of the crank's picture. The factor turns radians into degrees and
// flips the sign, because atan2 counts counter-clockwise and node rotation counts clockwise: an
// angle of -0.1 becomes a turn of about 5.7 degrees.
constexpr float kCrankPivotX = 0.13f, kCrankPivotY = 0.72f, kRadToCrank = -57.29578f;
constexpr float kGrindPerDegree = 0.1f / 360;  // ten full turns grind a full bowl
constexpr float kGuideCircle = 100;
enum Guide { kGuideScoop = 1, kGuideCrank = 2, kGuideBox = 3 };

void play(int id) {
    SoundManage::instance()->playSound(id);
}

// A point `fraction` of the way across and up `node`, from its world position, in `space`.
Vec2 offsetIn(const engine::Node* space, const engine::Node* node, float fx, float fy) {
    const engine::Size size = node->getContentSize();
    const Vec2 world = GTools::toWorldPoint(node);
    // The offset is added after the conversion, so it is in the units of the target space and
    // takes in the node's own scale but not that of its parents. For a node of 200 by 100 at scale
    // 1, the fractions 0.2 and 0.55 give (40, 55).
    return space->convertToNodeSpace(world) +
           Vec2(size.width * fx * node->getScaleX(), size.height * fy * node->getScaleY());
}
}  // namespace

bool MakeCoffeeGrindForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    shovel_ = need("Panel_Shovel");
    shovelTip_ = need(shovel_, "Panel_Collision_Shovel");
    shovelBeans_ = need(shovel_, "Img_Coffee");
    bag_ = need("Panel_CoffeeBag");
    bagMouth_ = need(bag_, "Panel_Collision_Bag");
    bagPicture_ = ownSizeImage(need(bag_, "Img_Part3"));
    mill_ = need("Panel_Mashine");
    millMouth_ = need(mill_, "Panel_Collision_Mashine");
    millBeans_ = ownSizeImage(need(mill_, "Img_Part3"));
    crank_ = need(mill_, "Img_Part4");
    crankGrip_ = need(mill_, "Panel_CrankGrip");
    box_ = need(mill_, "Panel_CoffeeBox");
    if (millBeans_) {
        crumbs_ = dynamic_cast<engine::ParticleSystemQuad*>(
            millBeans_->findDescendantByName("Particle_1"));
    }
    if (!shovel_ || !shovelTip_ || !bag_ || !bagMouth_ || !mill_ || !millMouth_ || !millBeans_ ||
        !crank_ || !box_)
        return false;
    placeShovel();
    setUpTool(shovel_, false, [this](engine::Ref* s, TouchType t) { onTouchShovelCallBack(s, t); });
    for (Widget* handle : {crank_, crankGrip_}) {
        if (!handle) continue;
        handle->setTouchEnabled(false);
        handle->addTouchEventListener(
            [this](engine::Ref* s, TouchType t) { onTouchCrankCallBack(s, t); });
    }
    box_->setTouchEnabled(false);
    box_->addTouchEventListener([this](engine::Ref* s, TouchType t) { onTouchBoxCallBack(s, t); });
    initData();
    return true;
}

// The scoop rests in the sack, a fifth across and half way up, and comes back there.
void MakeCoffeeGrindForm::placeShovel() {
    shovel_->setPosition(offsetIn(shovel_->getParent(), bag_, 0.2f, 0.55f));
}

void MakeCoffeeGrindForm::initData() {
    if (bagPicture_) bagPicture_->loadTexture(imgbagcoffee[0]);
    millBeans_->loadTexture(imgmashinecoffee[0]);
    millBeans_->setVisible(false);
    if (crumbs_) crumbs_->setVisible(false);
    if (shovelBeans_) shovelBeans_->setVisible(false);
    // The scoop and its first hint become available together, half a second after the form is
    // built.
    runAfter(this, kStart, [this] {
        shovel_->setTouchEnabled(true);
        guideState_ = kGuideScoop;
        showGuide();
    });
}

// ---------------------------------------------------------------- the scoop

void MakeCoffeeGrindForm::onTouchShovelCallBack(engine::Ref*, TouchType type) {
    // While the beans pour the scoop belongs to the mill; a finger still on it does nothing.
    if (pouring_ || scoops_ >= kScoops) return;
    dragTool(shovel_, type);
    // Collisions are tested on moves alone, so a scoop held still neither fills nor empties.
    if (type == TouchType::MOVED) checkCollision();
    if (!isRelease(type)) return;
    showGuideAfter(kRearm);
    delayEnableWidget(shovel_, kRearm);
}

// loaded_ decides which mouth counts: an empty scoop reacts to the sack and a full one to the
// mill. busy_ keeps a scoop that has just been filled from being poured in the next move event,
// even where the two mouths touch.
void MakeCoffeeGrindForm::checkCollision() {
    if (busy_ || pouring_) return;
    if (!loaded_ && hits(shovelTip_, bagMouth_)) return takeBeans();
    if (loaded_ && hits(shovelTip_, millMouth_)) pourBeans();
}

void MakeCoffeeGrindForm::takeBeans() {
    busy_ = true;
    play(RES_SOUND_BEANS_SCOOP);
    if (shovelBeans_) {
        // The previous pour faded these beans out, so without the full opacity the second and
        // third scoops would look empty.
        shovelBeans_->stopAllActions();
        shovelBeans_->setOpacity(255);
        shovelBeans_->setVisible(true);
    }
    shovel_->runAction(engine::RotateTo::create(kTip, kLoadedAngle));
    // scoops_ counts the scoops already poured, so the first take (0) loads entry 1 and the second
    // (1) entry 2. The third would need entry 3, past the end of the array, and hides the sack
    // instead.
    if (bagPicture_) {
        // The sack shows less with each scoop taken and is gone with the last one.
        if (scoops_ < 2)
            bagPicture_->loadTexture(imgbagcoffee[static_cast<size_t>(1 + scoops_)]);
        else
            bagPicture_->setVisible(false);
    }
    loaded_ = true;
    runAfter(this, kBusy, [this] { busy_ = false; });
}

// Takes the scoop out of the player's hand and plays the pour on its own. Two delays follow: the
// first changes the mill's picture, the second frees the scoop or, after the last one, starts the
// grinding stage.
void MakeCoffeeGrindForm::pourBeans() {
    busy_ = true;
    pouring_ = true;
    play(RES_SOUND_BEANS_POUR);
    shovel_->setTouchEnabled(false);
    // A scoop brought over quickly may still be tipping to its loaded angle, as that takes 0.5 s
    // and busy_ lasts 0.2 s. That turn has to end before the one back to 0 begins.
    shovel_->stopAllActions();
    shovel_->setPosition(offsetIn(shovel_->getParent(), millMouth_, 0.2f, 0.55f));
    shovel_->runAction(engine::RotateTo::create(kTip, 0));
    if (shovelBeans_) shovelBeans_->runAction(engine::FadeOut::create(kTip));
    // The cap keeps the picture index below in range: the first scoop shows entry 0 and the third
    // entry 2.
    scoops_ = std::min(scoops_ + 1, kScoops);
    millBeans_->setVisible(true);
    runAfter(this, kBusy, [this] {
        busy_ = false;
        millBeans_->loadTexture(imgmashinecoffee[static_cast<size_t>(scoops_ - 1)]);
    });
    runAfter(this, kPourGlide, [this] {
        loaded_ = false;
        pouring_ = false;
        restoreWidgetPosition(shovel_, kToolReturn);
        // Returning here leaves the scoop's touch off, so no fourth scoop can be started.
        if (scoops_ >= kScoops) return readyGrinder();
        shovel_->setTouchEnabled(true);
        showGuideAfter(kRearm);
    });
}

// The sack and scoop go, the mill comes to the middle and its crank can be turned.
void MakeCoffeeGrindForm::readyGrinder() {
    guideState_ = kGuideCrank;
    const float width = content_ ? content_->getContentSize().width * content_->getScaleX() : 960;
    mill_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kGrinderMove, {width * 0.5f, mill_->getPositionY()}),
        engine::CallFunc::create([this] {
            setCrankTouch(true);
            showGuide();
        })));
    const Vec2 away{width * 2, bag_->getPositionY()};
    bag_->runAction(engine::MoveTo::create(kGrinderMove, away));
    shovel_->runAction(engine::MoveTo::create(kGrinderMove, away));
}

// ---------------------------------------------------------------- the crank

// The crank is taken by its arm or anywhere on the round it turns (its grip): a finger that
// draws the hint's circle turns it wherever it comes down on that circle.
void MakeCoffeeGrindForm::setCrankTouch(bool on) {
    crank_->setTouchEnabled(on);
    if (crankGrip_) crankGrip_->setTouchEnabled(on);
}

void MakeCoffeeGrindForm::onTouchCrankCallBack(engine::Ref* sender, TouchType type) {
    auto* handle = dynamic_cast<Widget*>(sender);
    if (!handle) return;
    switch (type) {
        case TouchType::BEGAN:
            crankRotation_ = crank_->getRotation();
            if (crumbs_) crumbs_->setVisible(true);
            cancelGuide();
            play(RES_SOUND_BUTTON);
            break;
        case TouchType::MOVED:
            cancelGuide();
            turnCrank(handle->getTouchMovePosition());
            break;
        case TouchType::ENDED:
        case TouchType::CANCELED:
            if (crumbs_) crumbs_->setVisible(false);
            showGuide();
            break;
    }
}

// The crank points at the finger around its hub; it never turns back past its start.
void MakeCoffeeGrindForm::turnCrank(Vec2 finger) {
    crankRotation_ = crank_->getRotation();
    const engine::Size size = crank_->getContentSize();
    const Vec2 hub{size.width * kCrankPivotX * crank_->getScaleX(),
                   size.height * kCrankPivotY * crank_->getScaleY()};
    const Vec2 arm = crank_->convertToNodeSpace(finger) - hub;
    const float next = std::max(0.0f, crankRotation_ + std::atan2(arm.y, arm.x) * kRadToCrank);
    // Only a forward turn of more than a degree grinds.
    if (next - crankRotation_ > 1) grind(next - crankRotation_);
    crank_->setRotation(next);
    if (millBeans_->getScale() > 0 || !crank_->isTouchEnabled()) return;
    setCrankTouch(false);
    if (crumbs_) crumbs_->setVisible(false);
    // The grounds have fallen into the drawer.
    if (auto* inside = dynamic_cast<ImageView*>(box_->getChildByName("Img_Box"))) {
        inside->loadTexture(kFullDrawer);
    }
    box_->setTouchEnabled(true);
    guideState_ = kGuideBox;
    showGuide();
}

// Grinding is shown by shrinking the beans: a quarter turn takes 0.025 off their scale. The scale
// stops at 0, which is the value turnCrank waits for.
void MakeCoffeeGrindForm::grind(float degrees) {
    millBeans_->setScale(std::max(0.0f, millBeans_->getScale() - degrees * kGrindPerDegree));
    // Turning on during the same second still shrinks the beans, but it does not restart the sound
    // and the crumbs.
    if (grindingSound_) return;
    play(RES_SOUND_GRINDER);
    if (crumbs_) crumbs_->resetSystem();
    grindingSound_ = true;
    runAfter(this, kGrindSound, [this] {
        SoundManage::instance()->stopSound();
        if (crumbs_) crumbs_->stopSystem();
        grindingSound_ = false;
    });
}

// ---------------------------------------------------------------- the drawer

void MakeCoffeeGrindForm::onTouchBoxCallBack(engine::Ref*, TouchType type) {
    switch (type) {
        case TouchType::BEGAN:
            cancelGuide();
            play(RES_SOUND_DRAWER);
            break;
        case TouchType::MOVED: {
            // It slides along x only, and only between its stops.
            const float x = box_->getPositionX();
            const float finger =
                box_->getParent()->convertToNodeSpace(box_->getTouchMovePosition()).x;
            const auto within = [](float v) { return v >= kDrawerMin && v <= kDrawerMax; };
            // A finger beyond a stop is ignored and not clamped, so the drawer stays at its last
            // x: with the finger at 460 it may rest at 445. This is why kDrawerOut lies below
            // kDrawerMax.
            if (within(x) && within(finger)) box_->setPositionX(finger);
            break;
        }
        case TouchType::ENDED:
        case TouchType::CANCELED:
            releaseBox();
            break;
    }
}

void MakeCoffeeGrindForm::releaseBox() {
    // A drawer let go at 399 stays there, can be dragged again and gets its hint back; at 400 the
    // step is finished.
    if (box_->getPositionX() < kDrawerOut) return showGuide();
    box_->setTouchEnabled(false);
    cancelGuide();
    finishMiddleStep(kParticleStepDone, kDoneZ);
}

// ---------------------------------------------------------------- guide

void MakeCoffeeGrindForm::onScheduleGuide(float) {
    UIGuideForm* overlay = guide();
    if (!overlay) return;
    switch (guideState_) {
        case kGuideScoop:
            // The hand carries the scoop from the sack to where its tip, tipped with beans,
            // is over the middle of the mill's bowl.
            overlay->showSlideGuide(
                GTools::toWorldPoint(shovel_),
                snack::fingerBringing(shovel_, shovelTip_, snack::middleOf(millMouth_),
                                      kLoadedAngle));
            break;
        case kGuideCrank:
            overlay->showCircle(GTools::toWorldPoint(crank_), kGuideCircle);
            break;
        case kGuideBox: {
            // From the drawer's middle one drawer's width outwards (the drawer is centred on its
            // position, so its box gives the middle whatever its anchor).
            const engine::Rect box = GTools::toWorldRect(box_);
            const Vec2 middle{box.getMidX(), box.getMidY()};
            overlay->showSlideGuide(middle, middle + Vec2(box.size.width, 0));
            break;
        }
        default:
            break;
    }
}
