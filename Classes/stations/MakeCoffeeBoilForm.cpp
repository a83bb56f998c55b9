#include "stations/MakeCoffeeBoilForm.h"

#include "bridge/SoundManage.h"
#include "engine/anim/ParticleSystemQuad.h"
#include "engine/core/Actions.h"
#include "engine/ui/LoadingBar.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "stations/HintPoints.h"

using engine::Vec2;
using engine::ui::Widget;

namespace {
constexpr int kDoneZ = 14;
constexpr float kArrive = 0.5f, kRearm = 0.5f, kStep = 0.5f;
constexpr float kTinTilt = -50, kPowderTime = 5.5f;
constexpr float kJugTilt = 50, kJugTurn = 1.5f, kJugPour = 3, kJugSettle = 0.1f;
constexpr float kLidX = 320, kLidY = 60, kSwitchBlink = 1;
enum Guide { kGuideCoffee = 1, kGuideWater = 2, kGuideLid = 3, kGuideSwitch = 4 };
constexpr const char* kFillKey = "MakeCoffeeBoilForm::fill";

engine::ParticleSystemQuad* particleIn(Widget* parent, const char* name) {
    return parent ? dynamic_cast<engine::ParticleSystemQuad*>(parent->findDescendantByName(name))
                  : nullptr;
}

// Null is accepted because particleIn gives null for a node that is missing or of another type.
// The system has to be made visible again, since stop hides it.
void start(engine::ParticleSystemQuad* particles) {
    if (!particles) return;
    particles->setVisible(true);
    particles->resetSystem();
}

// Stopping ends the emission; hiding also takes away at once the particles still in flight.
void stop(engine::ParticleSystemQuad* particles) {
    if (!particles) return;
    particles->stopSystem();
    particles->setVisible(false);
}

void setShown(engine::Node* widget, bool shown) {
    if (widget) widget->setVisible(shown);
}
}  // namespace

bool MakeCoffeeBoilForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    tin_ = need("Panel_Coffee");
    tinCover_ = need(tin_, "Img_Part1");
    powder_ = need(tin_, "Img_Part3");
    powderFall_ = particleIn(tin_, "Particle_1");
    jug_ = need("Panel_Water");
    jugShadow_ = need(jug_, "Img_Part1");
    water_ = particleIn(jug_, "Particle_2");
    machine_ = need("Panel_Mashine");
    lid_ = need(machine_, "Img_Part6");
    lidSeat_ = need(machine_, "Panel_Pot1");
    tank_ = need(machine_, "Panel_Mashine_Collision");
    switch_ = need(machine_, "Img_Part7");
    brewed_ = dynamic_cast<engine::ui::LoadingBar*>(need(machine_, "LoadingBar_Brew"));
    drip_ = particleIn(machine_, "Particle_3");
    steam_ = particleIn(machine_, "Particle_4");
    if (!tin_ || !jug_ || !machine_ || !lid_ || !lidSeat_ || !tank_ || !switch_) return false;
    const auto touch = [this](engine::Ref* s, TouchType t) { onTouchToolCallBack(s, t); };
    setUpTool(tin_, false, touch);
    setUpTool(jug_, false, touch);
    placeLid();
    lid_->setTouchEnabled(false);
    lid_->addTouchEventListener(touch);
    setUpButton(switch_, false, [this] { onClickedSwitchCallBack(switch_); });
    initData();
    return true;
}

// The lid's seat is where the layout puts the lid; the lid itself waits on the counter right of
// the machine, and starts out of sight.
void MakeCoffeeBoilForm::placeLid() {
    // Must come before the lid is moved: the seat copies the lid's layout position, and putLidOn
    // later sets the lid to exactly that point.
    lidSeat_->setPosition(lid_->getPosition());
    setHomePosition(lidSeat_);
    // With a machine 400 wide at scale 1, x is 200 + 320 = 520.
    lid_->setPosition(
        {machine_->getContentSize().width * 0.5f * machine_->getScaleX() + kLidX, kLidY});
    // The home is set while the lid stands on the counter; set after the next move, it would be
    // the edge of the window.
    setHomePosition(lid_);
    lid_->setPosition({getWindowSize().width, kLidY});
}

void MakeCoffeeBoilForm::initData() {
    for (auto* particles : {powderFall_, water_, drip_, steam_}) stop(particles);
    if (brewed_) brewed_->setPercent(0);
    tin_->setPositionX(getWindowSize().width * 1.5f);
    restoreWidgetPosition(tin_, kArrive);
    guideState_ = kGuideCoffee;
    runAfter(this, kArrive, [this] {
        tin_->setTouchEnabled(true);
        showGuide();
    });
}

Widget* MakeCoffeeBoilForm::toolOfStage() const {
    switch (stage_) {
        case kAddCoffee:
            return tin_;
        case kAddWater:
            return jug_;
        case kPutLid:
            return lid_;
        // With the lid on there is no tool left, so the shared handler drops later touches, the
        // lid's own release included.
        default:
            return nullptr;
    }
}

Widget* MakeCoffeeBoilForm::coverOfStage() const {
    return stage_ == kAddCoffee ? tinCover_ : stage_ == kAddWater ? jugShadow_ : nullptr;
}

// ---------------------------------------------------------------- the tools

// The tin, the jug and the lid share one handler; only the tool of the stage answers.
void MakeCoffeeBoilForm::onTouchToolCallBack(engine::Ref* sender, TouchType type) {
    Widget* tool = toolOfStage();
    if (!tool || sender != tool) return;
    dragTool(tool, type);
    if (type == TouchType::BEGAN) setShown(coverOfStage(), false);
    // A hit changes stage_ inside this call. The release that follows no longer matches the tool
    // of the stage and is dropped above, so it can neither re-enable a pouring tool nor put its
    // cover back early; takeAway restores the cover instead.
    if (type == TouchType::MOVED) checkCollision();
    if (!isRelease(type)) return;
    // Looked up now, so that the timer restores the cover of the tool just released, whatever the
    // stage is by then. The lid has no cover and passes null.
    Widget* cover = coverOfStage();
    runAfter(this, kToolReturn, [cover] { setShown(cover, true); });
    showGuideAfter(kRearm);
    delayEnableWidget(tool, kRearm);
}

void MakeCoffeeBoilForm::checkCollision() {
    Widget* tool = toolOfStage();
    if (!tool || !hits(tool, tank_)) return;
    if (stage_ == kAddCoffee) return pourCoffee();
    if (stage_ == kAddWater) return pourWater();
    putLidOn();
}

// The tin tips over the tank's left edge and empties itself.
void MakeCoffeeBoilForm::pourCoffee() {
    stage_ = kAddWater;
    tin_->setTouchEnabled(false);
    tin_->stopAllActions();
    tin_->setAnchorPoint({0.2f, 0.4f});
    const engine::Rect tank = GTools::toWorldRect(tank_);
    tin_->setPosition(tin_->getParent()->convertToNodeSpace(GTools::toWorldPoint(tank_) +
                                                            Vec2(0, tank.size.height)));
    tin_->runAction(engine::Sequence::create(
        engine::RotateTo::create(kStep, kTinTilt), engine::CallFunc::create([this] {
            start(powderFall_);
            SoundManage::instance()->playSound(RES_SOUND_POWDER_POUR, true, true);
        })));
    if (powder_) {
        powder_->runAction(engine::Sequence::create(engine::ScaleTo::create(kPowderTime, 1, 0.01f),
                                                    engine::CallFunc::create([this] {
                                                        stop(powderFall_);
                                                        SoundManage::instance()->stopSound();
                                                        cancelGuide();
                                                        setShown(powder_, false);
                                                        takeAway(tin_, tinCover_, true, [this] {
                                                            guideState_ = kGuideWater;
                                                            jug_->setTouchEnabled(true);
                                                            showGuide();
                                                        });
                                                    })));
    }
}

// The jug leans over the tank from its left, pours for three seconds and goes.
void MakeCoffeeBoilForm::pourWater() {
    stage_ = kPutLid;
    jug_->setTouchEnabled(false);
    jug_->stopAllActions();
    jug_->setAnchorPoint({0.8f, 0.8f});
    const engine::Rect tank = GTools::toWorldRect(tank_);
    jug_->setPosition(jug_->getParent()->convertToNodeSpace(GTools::toWorldPoint(tank_) +
                                                            Vec2(0, tank.size.height * 1.1f)));
    runAfter(this, kJugTurn, [this] {
        start(water_);
        SoundManage::instance()->playSound(RES_SOUND_LOADING, true, true);
    });
    jug_->runAction(engine::Sequence::create(
        {engine::RotateTo::create(kJugTurn, kJugTilt), engine::DelayTime::create(kJugPour),
         engine::CallFunc::create([this] {
             stop(water_);
             SoundManage::instance()->stopSound();
             cancelGuide();
         }),
         engine::RotateTo::create(kStep, 0), engine::DelayTime::create(kJugSettle),
         engine::CallFunc::create([this] {
             // Already upright: it only goes home and away.
             takeAway(jug_, jugShadow_, false, [this] {
                 restoreWidgetPosition(lid_, kStep);
                 runAfter(this, kStep, [this] {
                     guideState_ = kGuideLid;
                     lid_->setTouchEnabled(true);
                     showGuide();
                 });
             });
         })}));
}

// The tool goes home (turned upright first when it is still tipped), shows its cover again,
// waits and leaves the counter; it is held by its middle again (without a jump), as its home was
// taken.
void MakeCoffeeBoilForm::takeAway(Widget* tool, Widget* cover, bool turnUpright,
                                  std::function<void()> then) {
    const Vec2 home = getHomePosition(tool);
    std::vector<engine::FiniteTimeAction*> steps;
    if (turnUpright) steps.push_back(engine::RotateTo::create(kStep, 0));
    steps.push_back(engine::CallFunc::create([tool] { reanchorInPlace(tool, {0.5f, 0.5f}); }));
    steps.push_back(engine::MoveTo::create(kStep, home));
    tool->runAction(engine::Sequence::create(
        {engine::Sequence::create(steps),
         engine::CallFunc::create([cover] { setShown(cover, true); }),
         engine::DelayTime::create(kStep),
         engine::MoveTo::create(kStep, {getWindowSize().width * 1.5f, home.y}),
         engine::CallFunc::create(std::move(then))}));
}

void MakeCoffeeBoilForm::putLidOn() {
    stage_ = kLidOn;
    lid_->setTouchEnabled(false);
    lid_->stopAllActions();
    // No conversion is needed, as the seat got this position from the lid itself. Unlike the
    // pours, nothing has to play out first, so the switch is enabled at once.
    lid_->setPosition(lidSeat_->getPosition());
    SoundManage::instance()->playSound(RES_SOUND_LID);
    guideState_ = kGuideSwitch;
    switch_->setTouchEnabled(true);
    showGuide();
}

// ---------------------------------------------------------------- brewing

void MakeCoffeeBoilForm::onClickedSwitchCallBack(engine::Ref*) {
    if (stage_ != kLidOn) return;
    cancelGuide();
    SoundManage::instance()->playSound(RES_SOUND_SWITCH);
    // stage_ stays kLidOn from here on, so it is this line and not the test above that blocks a
    // second press during the blinking and brewing.
    switch_->setTouchEnabled(false);
    setShown(steam_, false);
    switch_->runAction(engine::Sequence::create(engine::Blink::create(kSwitchBlink, 3),
                                                engine::CallFunc::create([this] { brew(); })));
}

// Nothing is to be done while it brews; the coffee rising in the glass jug shows that it is
// working and how far it has got.
void MakeCoffeeBoilForm::brew() {
    switch_->setVisible(false);
    start(drip_);
    start(steam_);
    SoundManage::instance()->playSound(RES_SOUND_LOADING, true, true);
    brewing_ = 0;
    schedule([this](float dt) { fillJug(dt); }, kFillKey);
    runAfter(this, kBrewTime, [this] {
        unschedule(kFillKey);
        if (brewed_) brewed_->setPercent(100);
        switch_->setVisible(true);
        stop(drip_);
        SoundManage::instance()->stopSound();
        finishMiddleStep(kParticleStepDone, kDoneZ);
    });
}

void MakeCoffeeBoilForm::fillJug(float dt) {
    brewing_ += dt;
    if (brewed_) brewed_->setPercent(brewing_ / kBrewTime * 100);
}

// ---------------------------------------------------------------- guide

void MakeCoffeeBoilForm::onScheduleGuide(float) {
    UIGuideForm* overlay = guide();
    if (!overlay) return;
    // Every tool goes to the middle of the tank's opening (the tank's position is its corner).
    const Vec2 tank = snack::middleOf(tank_);
    switch (guideState_) {
        case kGuideCoffee:
            return overlay->showSlideGuide(GTools::toWorldPoint(tin_), tank);
        case kGuideWater:
            return overlay->showSlideGuide(GTools::toWorldPoint(jug_), tank);
        case kGuideLid:
            return overlay->showSlideGuide(GTools::toWorldPoint(lid_), tank);
        case kGuideSwitch:
            return overlay->showClick(GTools::toWorldPoint(switch_));
        default:
            return;
    }
}
