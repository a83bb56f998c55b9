#include "stations/MakeSandwichDecorateForm.h"

#include "Entity/ConfigRecords.h"
#include "Entity/ItemList.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/Actions.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "stations/FQListItem.h"
#include "stations/FQListView.h"
#include "stations/SandwichItem.h"

using engine::Vec2;
using engine::ui::Widget;

namespace {
constexpr float kBottleArrive = 1, kBottleLeave = 1, kLeaveWait = 0.5f;
constexpr float kFillingGuide = 2.5f, kLayerGuide = 3;
const Vec2 kListHint{-80, 100};
// The sandwich's own box (ui/Node_Sandwich.csb), centred on its panel's middle.
constexpr float kSandwichW = 300, kSandwichH = 210;
enum Guide { kGuideSauce = 1, kGuideFilling = 2 };

// A node's world position lifted by half its scaled height.
Vec2 lifted(const engine::Node* node) {
    return GTools::toWorldPoint(node) +
           Vec2(0, node->getContentSize().height * 0.5f * node->getScaleY());
}
}  // namespace

bool MakeSandwichDecorateForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    dish_ = need("Panel_Dish");
    sandwichPanel_ = need(dish_, "Panel_Sandwich");
    // need() returns a Widget and this part is kept as a plain Node, so it is looked up directly.
    squeeze_ = dish_ ? dish_->findDescendantByName("FileNode_1") : nullptr;
    bottle_ = need("Panel_Sauce");
    bottleShadow_ = need(bottle_, "Img_Part1");
    // The bottle's shadow is left out of this test: a layout without it still works, and its uses
    // check for null.
    if (!dish_ || !sandwichPanel_ || !squeeze_ || !bottle_) return false;
    // setUpTool records the bottle's home, so it has to run before initDatas moves the bottle off
    // screen. Touch stays off until the bottle has arrived.
    setUpTool(bottle_, false, [this](engine::Ref* s, TouchType t) { onTouchSauceCallBack(s, t); });
    initDatas();
    return true;
}

// The sandwich stands on its panel's bottom middle (its view draws from its own corner, so it
// is given its box and anchored at the box's bottom middle).
void MakeSandwichDecorateForm::placeSandwich() {
    sandwich_ = SandwichItem::create();
    if (!sandwich_) return;
    sandwich_->setContentSize({kSandwichW, kSandwichH});
    sandwich_->setAnchorPoint({0.5f, 0});
    sandwich_->setPosition(
        {sandwichPanel_->getContentSize().width * 0.5f * sandwichPanel_->getScaleX(), 0});
    sandwichPanel_->addChild(sandwich_);
}

void MakeSandwichDecorateForm::initDatas() {
    placeSandwich();
    squeeze_->setVisible(false);
    addIngredientList(layer_);
    // The bottle starts at 1.5 window widths, beyond the right edge, and slides home in 1 s. The
    // timer below lasts the same 1 s, so no drag can begin while the bottle is still arriving.
    bottle_->setPositionX(getWindowSize().width * 1.5f);
    restoreWidgetPosition(bottle_, kBottleArrive);
    guideState_ = kGuideSauce;
    runAfter(this, kBottleArrive, [this] {
        bottle_->setTouchEnabled(true);
        showGuide();
    });
}

// ---------------------------------------------------------------- the dressing

void MakeSandwichDecorateForm::onTouchSauceCallBack(engine::Ref*, TouchType type) {
    // After the squeeze the rest of the same drag is ignored, so its release neither starts
    // another return nor arms the sauce guide again.
    if (squeezed_) return;
    dragTool(bottle_, type);
    if (type == TouchType::BEGAN && bottleShadow_) bottleShadow_->setVisible(false);
    if (type == TouchType::MOVED) checkCollision();
    if (!isRelease(type)) return;
    // The shadow waits for kToolReturn, the time dragTool gives the bottle to slide back, so it
    // reappears when the bottle is home.
    runAfter(this, kToolReturn, [this] {
        if (bottleShadow_) bottleShadow_->setVisible(true);
        showGuide();
    });
}

void MakeSandwichDecorateForm::checkCollision() {
    if (!squeezed_ && hits(bottle_, sandwichPanel_)) squeezeSauce();
}

void MakeSandwichDecorateForm::squeezeSauce() {
    // Set before anything else, so that further MOVED events of this drag cannot squeeze twice.
    squeezed_ = true;
    cancelGuide();
    SoundManage::instance()->playSound(RES_SOUND_SAUCE_SQUEEZE);
    bottle_->setTouchEnabled(false);
    // The bottle travels home unseen while the squeeze node plays in its place; sauceDone makes it
    // visible again.
    bottle_->setVisible(false);
    restoreWidgetPosition(bottle_, kToolReturn);
    squeeze_->setVisible(true);
    squeezeTimeline_ = engine::LayoutReader::createTimeline(kSqueezeLayout);
    if (squeezeTimeline_) {
        squeeze_->runAction(squeezeTimeline_.get());
        squeezeTimeline_->setAnimationEndCallFunc(kSqueezeAnimation, [this] { sauceDone(); });
        // If the clip will not play, or there is no timeline, sauceDone still runs through a
        // zero-delay timer, so the sauce never depends on the animation.
        if (!squeezeTimeline_->play(kSqueezeAnimation, false))
            runAfter(this, 0, [this] { sauceDone(); });
    } else {
        runAfter(this, 0, [this] { sauceDone(); });
    }
    // Counted from the start of the squeeze, not from its end: 0.5 s of waiting and 1 s of sliding
    // bring the list in after about 1.5 s.
    runAfter(this, kLeaveWait, [this] {
        bottle_->runAction(engine::Sequence::create(
            engine::MoveTo::create(kBottleLeave,
                                   {getWindowSize().width * 1.5f, bottle_->getPositionY()}),
            engine::CallFunc::create([this] {
                if (list_) list_->showAni();
            })));
    });
}

void MakeSandwichDecorateForm::sauceDone() {
    squeeze_->setVisible(false);
    bottle_->setVisible(true);
    if (sandwich_) {
        sandwich_->setHasSauce(true);
        sandwich_->fresh();
    }
    guideState_ = kGuideFilling;
    showGuideAfter(kFillingGuide);
}

// ---------------------------------------------------------------- fillings

void MakeSandwichDecorateForm::onSelectedItem(FQListItem* item) {
    if (!item) return;
    // The item's id counts from 1 and the lookup from 0, so id 3 asks for index 2.
    const Decoration* decoration =
        ItemList::getInstance()->getDecorationByTypeAndIndex(item->getFType(), item->getFId() - 1);
    // The type range also guards the array index below: types 8, 9 and 10 become slots 0, 1 and 2.
    if (!decoration || decoration->type < kFirstLayer || decoration->type > kLastLayer) return;
    cancelGuide();
    SoundManage::instance()->stopSound();
    SandwichData& job = Player::getInstance()->sandwich;
    int* filling[] = {&job.item1, &job.item2, &job.item3};
    *filling[decoration->type - kFirstLayer] = decoration->id;
    SoundManage::instance()->playSound(decoration->type == kFirstLayer ? RES_SOUND_FIRST_LAYER
                                                                       : RES_SOUND_TOPPING);
    if (sandwich_) sandwich_->setItem(job);
    // Another pick in the same layer replaces the filling but does not offer the next step again.
    if (picked_) return;
    picked_ = true;
    offerNextLayer([this] { toNextLayer(); });
}

void MakeSandwichDecorateForm::toNextLayer() {
    // layer_ goes 8, 9, 10; the call made at 10 lays the top slice and ends the station.
    if (layer_ < kLastLayer) {
        ++layer_;
        picked_ = false;
        resetAndShowData();
        return;
    }
    SoundManage::instance()->playSound(RES_SOUND_BREAD);
    if (sandwich_) {
        sandwich_->setIsCoverBread(true);
        sandwich_->fresh();
    }
    finishLastStep(kParticleAllDone, kDoneParticleZ);
}

void MakeSandwichDecorateForm::resetAndShowData() {
    if (list_) list_->resetItems(ingredientItems(layer_));
    showGuideAfter(kLayerGuide);
}

// ---------------------------------------------------------------- guide

void MakeSandwichDecorateForm::onScheduleGuide(float) {
    UIGuideForm* overlay = guide();
    if (!overlay) return;
    // The slide hint leads from the bottle to the dish, the filling hint points beside the list.
    // Both positions are read when the guide fires, so they follow nodes that have moved.
    if (guideState_ == kGuideSauce) return overlay->showSlideGuide(lifted(bottle_), lifted(dish_));
    if (guideState_ == kGuideFilling && list_) {
        overlay->showClick(GTools::toWorldPoint(list_) + kListHint);
    }
}
