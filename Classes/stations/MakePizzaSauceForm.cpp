#include "stations/MakePizzaSauceForm.h"

#include <algorithm>

#include "Entity/ItemList.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "engine/core/Actions.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "stations/FQListView.h"
#include "stations/HintPoints.h"
#include "stations/PizzaItem.h"

using engine::ui::Widget;

namespace {
constexpr const char* kSoundKey = "MakePizzaSauceForm::spread";
constexpr float kFirstGuide = 0.5f, kAfterClearing = 3.0f, kNextLayerGuide = 3.5f;
constexpr float kLeaveWait = 0.5f, kDishWait = 1.0f, kMove = 1.0f;
constexpr int kListZ = 10;
enum Guide { kGuidePaint = 1, kGuideToppings = 2 };

// Takes the middle from the world rectangle, so the result does not depend on the node's anchor.
engine::Vec2 rectCentre(const engine::Node* node) {
    const engine::Rect r = GTools::toWorldRect(node);
    return {r.getMidX(), r.getMidY()};
}
}  // namespace

bool MakePizzaSauceForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    dish_ = need("Panel_Dish");
    pizzaPanel_ = need(dish_, "Panel_Pizza");
    bottle_ = need("Panel_Bottle");
    bottleMouth_ = need(bottle_, "Panel_Collision");
    brush_ = need("Panel_Brush");
    brushSauce_ = need(brush_, "Img_Part2");
    brushTip_ = need(brush_, "Panel_Collision");
    setUpTool(brush_, true, [this](engine::Ref* s, TouchType t) { onTouchBrushCallBack(s, t); });
    initDatas();
    return true;
}

void MakePizzaSauceForm::initDatas() {
    pizza_ = PizzaItem::create();
    if (pizza_ && pizzaPanel_) {
        pizza_->setPosition(pizzaPanel_->getContentSize().width * 0.5f * pizzaPanel_->getScaleX(),
                            0);
        pizzaPanel_->addChild(pizza_);
    }
    setSauce(0);
    // The list stands over the dish it slides across.
    if (addIngredientList(layer_)) {
        list_->setItemsClickEnabled(false);
        list_->setLocalZOrder(kListZ);
    }
    guideState_ = kGuidePaint;
    showGuideAfter(kFirstGuide);
}

// ---------------------------------------------------------------- painting

void MakePizzaSauceForm::onTouchBrushCallBack(engine::Ref*, TouchType type) {
    if (!brush_) return;
    dragTool(brush_, type);
    if (type == TouchType::MOVED) checkCollision();
    if (isRelease(type)) releaseBrush();
}

// Runs once for each move event, and each call spends or loads one unit. Ten moves over the pot
// give sauce_ 10, enough for ten moves over the pizza. The two tests are independent: with the tip
// over both, one unit is spent and one is loaded.
void MakePizzaSauceForm::checkCollision() {
    if (sauce_ >= 1 && hits(brushTip_, pizzaPanel_) && pizza_) {
        pizza_->freshRender(GTools::toWorldPoint(brushTip_));
        setSauce(sauce_ - 1);
        spreadSound();
    }
    if (hits(brushTip_, bottleMouth_)) {
        // The cap keeps the value at 255 however long the brush stays in the pot.
        setSauce(std::min(kFullBrush, sauce_ + 1));
        spreadSound();
    }
}

// The amount is used directly as the opacity, so it has to stay within 0 to 255: 256 would wrap to
// 0 in the cast. checkCollision keeps to this by spending only from 1 upwards and capping the
// load.
void MakePizzaSauceForm::setSauce(int sauce) {
    sauce_ = sauce;
    if (brushSauce_) brushSauce_->setOpacity(static_cast<uint8_t>(sauce_));
}

// One stroke sound at a time: it is stopped half a second after it started.
void MakePizzaSauceForm::spreadSound() {
    // Moves arrive in quick succession, and those that come while a stroke sounds start nothing
    // new.
    if (soundPlaying_) return;
    soundPlaying_ = true;
    SoundManage::instance()->playSound(RES_SOUND_SAUCE_SPREAD);
    scheduleOnce(
        [this](float) {
            soundPlaying_ = false;
            SoundManage::instance()->stopSound();
        },
        kSpreadSound, kSoundKey);
}

void MakePizzaSauceForm::releaseBrush() {
    SoundManage::instance()->stopSound();
    soundPlaying_ = false;
    // A stroke begun at 0 s and released at 0.2 s would otherwise leave a stop due at 0.5 s, which
    // could cut off a later sound.
    unschedule(kSoundKey);
    // Tested only on release, so the player can go on painting until the brush is let go.
    if (pizza_ && pizza_->checkFinishSauce()) {
        pizza_->setHasSauce(true);
        // Off before clearAway, so the brush cannot be grabbed while it slides out.
        brush_->setTouchEnabled(false);
        clearAway();
        guideState_ = kGuideToppings;
    } else {
        showGuideAfter(kGuideRearm);
    }
}

// The pot and the brush leave the window and hide (so their parts are not found by name), the
// dish comes to the middle, then the list slides in.
void MakePizzaSauceForm::clearAway() {
    // Bottle and brush are gone after 0.5 + 1 = 1.5 s, when the list slides in; the dish arrives
    // after 1 + 1 = 2 s, and the hint is asked for at 3 s, when all of this is over.
    const float away = getWindowSize().width * 1.5f;
    bottle_->runAction(
        engine::Sequence::create({engine::DelayTime::create(kLeaveWait),
                                  engine::MoveTo::create(kMove, {away, bottle_->getPositionY()}),
                                  engine::Hide::create(), engine::CallFunc::create([this] {
                                      if (list_) list_->showAni();
                                  })}));
    brush_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kLeaveWait),
         engine::MoveTo::create(kMove, {away, brush_->getPositionY()}), engine::Hide::create()}));
    if (dish_ && content_) {
        const engine::Size c = content_->getContentSize();
        // Content of 1000 by 500 at scale 1 gives (500, 200): centred across, a little below the
        // middle in height.
        const engine::Vec2 middle{0.5f * c.width * content_->getScaleX(),
                                  0.4f * c.height * content_->getScaleY()};
        dish_->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kDishWait), engine::MoveTo::create(kMove, middle)}));
    }
    showGuideAfter(kAfterClearing);
}

// ---------------------------------------------------------------- toppings

void MakePizzaSauceForm::onSelectedItem(FQListItem* item) {
    if (!item || !pizza_) return;
    cancelGuide();
    SoundManage::instance()->stopSound();
    const int type = item->getFType();
    const Decoration* picked =
        ItemList::getInstance()->getDecorationByTypeAndIndex(type, item->getFId() - 1);
    if (!picked || type < kFirstLayer || type > kLastLayer) return;
    PizzaData data = Player::getInstance()->pizza;
    (type == 11 ? data.topping1 : type == 12 ? data.topping2 : data.topping3) = picked->id;
    SoundManage::instance()->playSound(type == kFirstLayer ? RES_SOUND_FIRST_LAYER
                                                           : RES_SOUND_TOPPING);
    pizza_->setItem(data);
    Player::getInstance()->pizza = data;
    if (pickedInLayer_) return;
    pickedInLayer_ = true;
    if (type == kLastLayer) return finishMiddleStep(kParticleAllDone, kDoneParticleZ);
    offerNextLayer([this] { resetAndShowData(); });
}

void MakePizzaSauceForm::resetAndShowData() {
    layer_ += 1;
    pickedInLayer_ = false;
    if (list_) list_->resetItems(ingredientItems(layer_));
    showGuideAfter(kNextLayerGuide);
}

// ---------------------------------------------------------------- guide

void MakePizzaSauceForm::onScheduleGuide(float) {
    UIGuideForm* overlay = guide();
    if (!overlay || !brush_) return;
    if (guideState_ == kGuidePaint && sauce_ < 1 && bottleMouth_) {
        // The hand holds the brush where its tip swings through the pot's mouth.
        overlay->showRoll(
            GTools::toWorldPoint(brush_),
            snack::fingerBringing(brush_, brushTip_, snack::rollCentreIn(bottleMouth_)));
    } else if (guideState_ == kGuidePaint && pizzaPanel_) {
        // With sauce on the brush the swings go over the patch that still hides the most sauce,
        // the rise of each swing centred on it.
        constexpr float kReach = UIGuideForm::kRollReach, kRise = UIGuideForm::kRollRise;
        constexpr float kDisc = PizzaItem::kBrushRadius;
        const engine::Vec2 spot =
            pizza_ ? pizza_->mostCoveredSpot({2 * (kReach + kDisc), kRise + 2 * kDisc})
                   : rectCentre(pizzaPanel_);
        overlay->showRoll(
            GTools::toWorldPoint(brush_),
            snack::fingerBringing(brush_, brushTip_, spot - engine::Vec2{0, kRise / 2}));
    } else if (guideState_ == kGuideToppings && list_) {
        overlay->showClick(GTools::toWorldPoint(list_) + engine::Vec2(-80, 100));
    }
}
