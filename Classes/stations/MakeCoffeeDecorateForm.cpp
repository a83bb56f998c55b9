#include "stations/MakeCoffeeDecorateForm.h"

#include "Entity/ConfigRecords.h"
#include "Entity/ItemList.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "engine/anim/ParticleSystemQuad.h"
#include "engine/core/Actions.h"
#include "engine/ui/ImageView.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "stations/FQListItem.h"
#include "stations/FQListView.h"
#include "stations/HintPoints.h"

using engine::Vec2;
using engine::ui::ImageView;
using engine::ui::Widget;

const std::array<const char*, 3> MakeCoffeeDecorateForm::imgcupcoffee{
    "imgs/snacks/coffee/kafeibei_kafei_1.png", "imgs/snacks/coffee/kafeibei_kafei_2.png",
    "imgs/snacks/coffee/kafeibei_kafei_3.png"};

namespace {
constexpr float kFirstGuide = 2.5f, kBring = 2.0f, kRearm = 0.5f;
constexpr float kTilt = -50, kTurn = 1.5f, kPourHold = 2.5f, kFill = 2.5f, kFoamPulse = 0.5f;
constexpr float kAway = 0.5f, kHome = 1.5f, kFoamGuide = 3.5f;
const Vec2 kListHint{-80, 100};
enum Guide { kGuideCup = 1, kGuidePot = 2, kGuideFoam = 3, kGuideMilk = 4 };

// Ids count from 1 and the lookup from 0, so id 3 reads index 2. Both pick methods treat null as
// no choice and leave the job unchanged.
const Decoration* decorationOf(const FQListItem* item) {
    return ItemList::getInstance()->getDecorationByTypeAndIndex(item->getFType(),
                                                                item->getFId() - 1);
}

// The picture a decoration shows on the snack: its second one.
void showDecoration(ImageView* image, const Decoration* decoration) {
    // A decoration with fewer than two pictures leaves the image as it is.
    if (image && decoration && decoration->pics.size() > 1) image->loadTexture(decoration->pics[1]);
}
}  // namespace

// Fails for a missing tool or spout. The shadow and the stream may be null, so later uses have to
// check them.
bool MakeCoffeeDecorateForm::findPourer(Pourer& pourer, const char* panel, const char* spout,
                                        const char* stream) {
    pourer.tool = need(panel);
    if (!pourer.tool) return false;
    pourer.shadow = need(pourer.tool, "Img_Part1");
    pourer.spout = need(pourer.tool, spout);
    pourer.stream =
        dynamic_cast<engine::ParticleSystemQuad*>(pourer.tool->findDescendantByName(stream));
    setUpTool(pourer.tool, false,
              [this](engine::Ref* s, TouchType t) { onTouchToolCallBack(s, t); });
    return pourer.spout != nullptr;
}

bool MakeCoffeeDecorateForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    cup_ = need("Panel_Cup");
    cupPicture_ = ownSizeImage(need(cup_, "Img_Part2"));
    coffee_ = ownSizeImage(need(cup_, "Img_Part3"));
    foam_ = ownSizeImage(need(cup_, "Img_Part4"));
    cupTarget_ = need(cup_, "Panel_Collision_Cup");
    const bool pot = findPourer(pot_, "Panel_Coffee", "Panel_Collision_Coffee", "Particle_1");
    const bool milk = findPourer(milk_, "Panel_Milk", "Panel_Collision_Milk", "Particle_2");
    if (!cup_ || !cupPicture_ || !coffee_ || !foam_ || !cupTarget_ || !pot || !milk) return false;
    initDatas();
    return true;
}

void MakeCoffeeDecorateForm::initDatas() {
    addIngredientList(kCupType);
    const CoffeeData& job = Player::getInstance()->coffee;
    showDecoration(cupPicture_,
                   ItemList::getInstance()->getDecorationByTypeAndIndex(kCupType, job.cup - 1));
    coffee_->loadTexture(imgcupcoffee[0]);
    // Coffee and foam are made visible but fully transparent, so that the FadeIn of the pours is
    // enough to bring them up.
    coffee_->setOpacity(0);
    coffee_->setVisible(true);
    foam_->setOpacity(0);
    foam_->setVisible(true);
    for (Pourer* pourer : {&pot_, &milk_}) {
        pourer->tool->setPositionX(getWindowSize().width * 1.5f);
        if (pourer->stream) pourer->stream->setVisible(false);
    }
    guideState_ = kGuideCup;
    showGuideAfter(kFirstGuide);
    if (list_) list_->showAni();
}

// ---------------------------------------------------------------- the list

void MakeCoffeeDecorateForm::onSelectedItem(FQListItem* item) {
    if (!item) return;
    // Taps during the pouring steps or after the end pass both tests and change nothing.
    if (step_ == kChooseCup) return pickCup(item);
    if (step_ == kChooseFoam) pickFoam(item);
}

void MakeCoffeeDecorateForm::pickCup(FQListItem* item) {
    const Decoration* decoration = decorationOf(item);
    if (!decoration) return;
    cancelGuide();
    showDecoration(cupPicture_, decoration);
    // Stored with each tap, so the last cup tapped before Next is the one that counts.
    Player::getInstance()->coffee.cup = decoration->id;
    // A second cup before Next only changes the cup: the Next button is already there.
    if (picked_) return;
    picked_ = true;
    // step_ stays kChooseCup until this callback runs, which is what lets the player still change
    // the cup.
    offerNextLayer([this] {
        step_ = kPourCoffee;
        guideState_ = kGuidePot;
        bringTool(pot_);
    });
}

void MakeCoffeeDecorateForm::pickFoam(FQListItem* item) {
    const Decoration* decoration = decorationOf(item);
    if (!decoration) return;
    cancelGuide();
    showDecoration(foam_, decoration);
    // A preview: the pattern breathes on the coffee until the milk draws it for real.
    foam_->stopAllActions();
    // The stop above keeps a second pick from stacking another endless loop on the first. One
    // breath lasts 1 s, half of it fading out and half fading in.
    foam_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(kFoamPulse), engine::FadeIn::create(kFoamPulse))));
    foam_->setVisible(true);
    Player::getInstance()->coffee.flower = decoration->id;
    if (picked_) return;
    picked_ = true;
    offerNextLayer([this] {
        // The endless pulse has to end before the opacity is cleared, or it would bring the
        // pattern back. pourMilk then fades the foam in from nothing.
        foam_->stopAllActions();
        foam_->setOpacity(0);
        foam_->setVisible(true);
        step_ = kPourMilk;
        guideState_ = kGuideMilk;
        bringTool(milk_);
    });
}

// ---------------------------------------------------------------- pot and jug

void MakeCoffeeDecorateForm::bringTool(Pourer& pourer) {
    if (list_) list_->hideAni();
    restoreWidgetPosition(pourer.tool, kBring);
    Widget* tool = pourer.tool;
    // Waits as long as the tool is given to travel, so that it cannot be grabbed on its way in.
    runAfter(this, kBring, [this, tool] {
        tool->setTouchEnabled(true);
        showGuide();
    });
}

// Null in the choosing steps and when done, which makes the touch handler and checkCollision
// ignore both tools.
MakeCoffeeDecorateForm::Pourer* MakeCoffeeDecorateForm::pourerOfStep() {
    if (step_ == kPourCoffee) return &pot_;
    if (step_ == kPourMilk) return &milk_;
    return nullptr;
}

void MakeCoffeeDecorateForm::onTouchToolCallBack(engine::Ref* sender, TouchType type) {
    Pourer* pourer = pourerOfStep();
    if (!pourer || sender != pourer->tool) return;
    dragTool(pourer->tool, type);
    if (type == TouchType::BEGAN && pourer->shadow) pourer->shadow->setVisible(false);
    // On a hit step_ leaves the pouring step inside this call, so pourerOfStep gives null for the
    // release and the lines below do not run for it. The pouring tool is therefore not re-enabled,
    // and its shadow comes back in takeAway.
    if (type == TouchType::MOVED) checkCollision();
    if (!isRelease(type)) return;
    Widget* shadow = pourer->shadow;
    runAfter(this, kToolReturn, [this, shadow] {
        if (shadow) shadow->setVisible(true);
        showGuide();
    });
    delayEnableWidget(pourer->tool, kRearm);
}

void MakeCoffeeDecorateForm::checkCollision() {
    Pourer* pourer = pourerOfStep();
    // The spout, not the whole tool, has to meet the target, so brushing the cup with another part
    // of the tool does not start a pour.
    if (!pourer || !hits(pourer->spout, cupTarget_)) return;
    if (step_ == kPourCoffee) return pourCoffee();
    // pourerOfStep gives a pourer in two steps only, so what is left here is kPourMilk.
    pourMilk();
}

// The tool leans over the cup from its left, spout first, pours, and `done` follows.
void MakeCoffeeDecorateForm::pour(Pourer& pourer, std::function<void()> done) {
    Widget* tool = pourer.tool;
    tool->setTouchEnabled(false);
    tool->stopAllActions();
    // The tilt turns about this point, which therefore stays in place over the cup while the rest
    // of the tool swings.
    tool->setAnchorPoint({0.2f, 0.8f});
    const engine::Rect target = GTools::toWorldRect(cupTarget_);
    // For a target 100 by 60 the tool is put 20 to the right of and 30 above the target's world
    // point.
    tool->setPosition(tool->getParent()->convertToNodeSpace(
        GTools::toWorldPoint(cupTarget_) +
        Vec2(target.size.width * 0.2f, target.size.height * 0.5f)));
    engine::ParticleSystemQuad* stream = pourer.stream;
    // The timer and the action share kTurn: the stream and the sound start at 1.5 s, when the tilt
    // is complete, and `done` runs at 4 s. The sound is not stopped here, so `done` has to do it,
    // as both callers' versions do.
    runAfter(this, kTurn, [stream] {
        if (stream) {
            stream->setVisible(true);
            stream->resetSystem();
        }
        SoundManage::instance()->playSound(RES_SOUND_LOADING, true, true);
    });
    tool->runAction(engine::Sequence::create(
        engine::RotateTo::create(kTurn, kTilt), engine::DelayTime::create(kPourHold),
        engine::CallFunc::create([stream, done = std::move(done)] {
            if (stream) {
                stream->stopSystem();
                stream->setVisible(false);
            }
            done();
        })));
}

void MakeCoffeeDecorateForm::pourCoffee() {
    // Set at contact, so that the pot stops answering and a further hit cannot start the pour
    // again.
    step_ = kChooseFoam;
    pour(pot_, [this] {
        guideState_ = kGuideFoam;
        SoundManage::instance()->stopSound();
        takeAway(pot_);
    });
    // The coffee rises in the cup while it pours.
    coffee_->runAction(
        engine::Sequence::create(engine::DelayTime::create(kTurn), engine::FadeIn::create(kFill)));
    // Runs beside the fade above: the coffee fades in from 1.5 s to 4 s, and its picture changes
    // at 2.5 s and 3.5 s, both while the stream is still running.
    coffee_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kTurn + 1),
         engine::CallFunc::create([this] { coffee_->loadTexture(imgcupcoffee[1]); }),
         engine::DelayTime::create(1),
         engine::CallFunc::create([this] { coffee_->loadTexture(imgcupcoffee[2]); })}));
}

void MakeCoffeeDecorateForm::pourMilk() {
    // takeAway reads this once the jug has left, to tell the end of the station from the return to
    // the list.
    step_ = kDone;
    pour(milk_, [this] {
        SoundManage::instance()->stopSound();
        takeAway(milk_);
    });
    // The milk covers the coffee with the chosen pattern; then only the cup and the foam are left.
    coffee_->runAction(
        engine::Sequence::create(engine::DelayTime::create(kTurn), engine::FadeOut::create(kFill)));
    // Foam and coffee cross over the same span, 1.5 s to 4 s, and the coffee is hidden when the
    // foam is fully there.
    foam_->runAction(
        engine::Sequence::create(engine::DelayTime::create(kTurn), engine::FadeIn::create(kFill),
                                 engine::CallFunc::create([this] { coffee_->setVisible(false); })));
}

void MakeCoffeeDecorateForm::takeAway(Pourer& pourer) {
    cancelGuide();
    Widget* tool = pourer.tool;
    Widget* shadow = pourer.shadow;
    const Vec2 home = getHomePosition(tool);
    tool->runAction(engine::Sequence::create(
        {engine::RotateTo::create(kAway, 0), engine::CallFunc::create([tool] {
             reanchorInPlace(tool, {0.5f, 0.5f});
         }),
         engine::DelayTime::create(kAway), engine::MoveTo::create(kHome, home),
         engine::CallFunc::create([shadow] {
             if (shadow) shadow->setVisible(true);
         }),
         engine::DelayTime::create(kAway),
         engine::MoveTo::create(kAway, {getWindowSize().width * 1.5f, home.y}),
         engine::CallFunc::create([this] {
             picked_ = false;
             if (step_ == kDone) return finishLastStep(kParticleAllDone, kDoneParticleZ);
             if (list_) list_->resetItems(ingredientItems(kFoamType));
             showGuideAfter(kFoamGuide);
         })}));
}

// ---------------------------------------------------------------- guide

// The hand carries the tool from where it stands to where its spout is over the middle of the cup.
void MakeCoffeeDecorateForm::showPourGuide(UIGuideForm& overlay, const Pourer& pourer) const {
    overlay.showSlideGuide(
        GTools::toWorldPoint(pourer.tool),
        snack::fingerBringing(pourer.tool, pourer.spout, snack::middleOf(cupTarget_)));
}

void MakeCoffeeDecorateForm::onScheduleGuide(float) {
    UIGuideForm* overlay = guide();
    if (!overlay) return;
    switch (guideState_) {
        case kGuideCup:
        case kGuideFoam:
            if (list_) overlay->showClick(GTools::toWorldPoint(list_) + kListHint);
            return;
        case kGuidePot:
            return showPourGuide(*overlay, pot_);
        case kGuideMilk:
            return showPourGuide(*overlay, milk_);
        default:
            return;
    }
}
