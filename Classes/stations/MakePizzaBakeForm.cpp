#include "stations/MakePizzaBakeForm.h"

#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "engine/core/Actions.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "stations/OvenDoor.h"
#include "stations/PizzaItem.h"

using engine::ui::Widget;

const OvenTimer::Faces MakePizzaBakeForm::kFaces{
    "imgs/oven/biaoqing_1.png", "imgs/oven/biaoqing_2.png", "imgs/oven/biaoqing_3.png"};

namespace {
constexpr float kPizzaPlace = 0.52f;  // the pizza's middle across its panel
constexpr float kShakeWait = 1, kTurn = 1, kPour = 3, kLeave = 1;
constexpr float kShakerPour = 0, kShakerRest = 122;
enum Guide { kGuideCheese = 1, kGuidePizza = 2, kGuideSwitch = 3 };
}  // namespace

bool MakePizzaBakeForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    ovenBox_ = need("Panel_Mashine");
    ovenCatch_ = need(ovenBox_, "Panel_Collision");
    plate_ = need("Panel_Pizza");
    ovenSlot_ = need("Panel_Pizza_0");
    shaker_ = need("Panel_Cheese");
    switch_ = need("Img_Part8_0");
    if (shaker_) cheeseFall_ = shaker_->findDescendantByName("Particle_1");
    // The timer hangs on the oven panel, or on the layout root if that panel was not found. A
    // failed attach fails the whole form.
    if (!oven_.attach(this, ovenBox_ ? ovenBox_ : root_, kFaces)) return false;
    setUpTool(plate_, false, [this](engine::Ref* s, TouchType t) { onTouchPizzaCallBack(s, t); });
    setUpButton(shaker_, false, [this] { onClickedCheeseCallBack(shaker_); });
    setUpButton(switch_, false, [this] { onClickedSwitchCallBack(switch_); });
    // Recorded before initData moves the shaker out of the window, so that the place it glides
    // back to is the one from the layout.
    if (shaker_) setHomePosition(shaker_);
    initData();
    return true;
}

void MakePizzaBakeForm::placePizzas() {
    const PizzaData& job = Player::getInstance()->pizza;
    for (Widget* panel : {plate_, ovenSlot_}) {
        if (!panel) continue;
        PizzaItem* pizza = PizzaItem::create();
        if (!pizza) continue;
        // A panel 400 wide at scale 1 puts the pizza at x = 208, slightly right of the middle.
        pizza->setPosition(panel->getContentSize().width * kPizzaPlace * panel->getScaleX(), 0);
        pizza->setHasSauce(true);
        // The oven pizza has its cheese from the start, because it is first seen after the
        // pouring. The plate pizza gets its cheese from playAddCheese.
        pizza->setIsCoverCheese(panel == ovenSlot_);
        pizza->setItem(job);
        panel->addChild(pizza);
        (panel == plate_ ? platePizza_ : ovenPizza_) = pizza;
    }
    if (ovenSlot_) {
        // Scaled after the loop, because the loop reads the panel's scale to place the pizza;
        // scaling first would change that x.
        ovenSlot_->setScale(kPizzaOvenScale);
        ovenSlot_->setVisible(false);
    }
}

void MakePizzaBakeForm::initData() {
    placePizzas();
    snack::oven::showOpen(ovenBox_);
    if (cheeseFall_) cheeseFall_->setVisible(false);
    if (shaker_) {
        shaker_->setPositionX(getWindowSize().width * 1.5f);
        restoreWidgetPosition(shaker_, kShakerArrive);
    }
    oven_.reset();
    guideState_ = kGuideCheese;
    delayExecute(this, kFirstTool, [this] {
        if (shaker_) shaker_->setTouchEnabled(true);
        showGuide();
    });
}

// ---------------------------------------------------------------- cheese

void MakePizzaBakeForm::onClickedCheeseCallBack(engine::Ref*) {
    if (!shaker_) return;
    cancelGuide();
    SoundManage::instance()->playSound(RES_SOUND_BUTTON);
    // Turned off before the sequence starts, so a second click cannot run a second pouring over
    // the first.
    shaker_->setTouchEnabled(false);
    shakeCheese();
}

// One timed sequence: 1 s wait, 1 s turn, 3 s pour, 1 s turn back and 1 s to leave, so the plate
// can be dragged about 7 s after the click.
void MakePizzaBakeForm::shakeCheese() {
    const engine::Vec2 away{getWindowSize().width * 1.5f, shaker_->getPositionY()};
    shaker_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kShakeWait), engine::RotateTo::create(kTurn, kShakerPour),
         engine::CallFunc::create([this] {
             if (cheeseFall_) cheeseFall_->setVisible(true);
             if (platePizza_) platePizza_->playAddCheese();
             SoundManage::instance()->playSound(RES_SOUND_SHAKER, true, true);
         }),
         engine::DelayTime::create(kPour), engine::CallFunc::create([this] {
             if (cheeseFall_) cheeseFall_->setVisible(false);
             SoundManage::instance()->stopSound();
         }),
         engine::RotateTo::create(kTurn, kShakerRest), engine::MoveTo::create(kLeave, away),
         // Out of the window it is hidden too, so that its parts are not found by name.
         engine::Hide::create(), engine::CallFunc::create([this] {
             // Enabled only here, so the pizza cannot be dragged off while cheese still falls on
             // it.
             if (plate_) plate_->setTouchEnabled(true);
             guideState_ = kGuidePizza;
             showGuide();
         })}));
}

// ---------------------------------------------------------------- into the oven

void MakePizzaBakeForm::onTouchPizzaCallBack(engine::Ref*, TouchType type) {
    // The pizza can go in during a drag; the moves and the release left over from that gesture are
    // then dropped here.
    if (pizzaIn_ || !plate_) return;
    dragTool(plate_, type);
    if (type == TouchType::BEGAN) hideSubWidgetByName(plate_, "Img_Part0");
    if (type == TouchType::MOVED) checkCollision();
    if (!isRelease(type)) return;
    delayExecute(this, kToolReturn, [this] {
        showSubWidgetByName(plate_, "Img_Part0");
        showGuide();
    });
}

void MakePizzaBakeForm::checkCollision() {
    if (!pizzaIn_ && hits(plate_, ovenCatch_)) putPizzaIn();
}

void MakePizzaBakeForm::putPizzaIn() {
    pizzaIn_ = true;
    cancelGuide();
    plate_->setVisible(false);
    plate_->setTouchEnabled(false);
    restoreWidgetPosition(plate_, kToolReturn);
    if (ovenSlot_) ovenSlot_->setVisible(true);
    guideState_ = kGuideSwitch;
    snack::oven::shutDoor(this, ovenBox_, switch_, [this] { showGuide(); });
}

// ---------------------------------------------------------------- baking

void MakePizzaBakeForm::onClickedSwitchCallBack(engine::Ref*) {
    if (!switch_) return;
    cancelGuide();
    snack::oven::switchOn(ovenBox_, switch_);
    oven_.start(
        kBakeWaitFrom, kBakeWaitSpan, [this] { pizzaBaked(); }, [this] { bakeDone(); });
}

void MakePizzaBakeForm::pizzaBaked() {
    if (!ovenPizza_) return;
    ovenPizza_->setIsBaked(true);
    ovenPizza_->setIsCoverCheese(false);
    // Called after both flags are set, so the redrawn pizza shows them together.
    ovenPizza_->fresh();
}

void MakePizzaBakeForm::bakeDone() {
    snack::oven::switchOff(ovenBox_);
    finishLastStep(kParticleAllDone, kDoneParticleZ);
}

// ---------------------------------------------------------------- guide

void MakePizzaBakeForm::onScheduleGuide(float) {
    // Without an overlay there is no hint. The state names the step the player has to do next, so
    // it must be set before showGuide is called.
    UIGuideForm* overlay = guide();
    if (!overlay) return;
    switch (guideState_) {
        case kGuideCheese:
            if (shaker_) overlay->showClick(GTools::toWorldPoint(shaker_));
            break;
        case kGuidePizza:
            overlay->showSlideGuide(GTools::toWorldPoint(plate_), GTools::toWorldPoint(ovenCatch_));
            break;
        case kGuideSwitch:
            if (switch_) overlay->showClick(GTools::toWorldPoint(switch_));
            break;
        default:
            break;
    }
}
