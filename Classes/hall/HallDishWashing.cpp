// Dish washing in the hall: the sink, the drag of the dish into it, the brush over the stain.
#include "hall/HallDishWashing.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Actions.h"
#include "frame/GTools.h"
#include "hall/HallForm.h"

using engine::ui::Widget;

namespace {
constexpr float kSinkSlide = 1.0f;
constexpr float kSinkBelowDesk = 170;

// Converts a world point into the coordinates setPosition expects; a node without a parent keeps
// the world point.
engine::Vec2 parentPoint(const engine::Node* node, engine::Vec2 world) {
    return node->getParent() ? node->getParent()->convertToNodeSpace(world) : world;
}

// Shows every piece but the one the panel's tag leaves out.
void showPattern(engine::Node* panel, int leftOut) {
    // The tag remembers the pattern so that it can be repeated on another panel. An index that
    // matches no child leaves all pieces visible.
    panel->setTag(leftOut);
    int index = 0;
    for (const auto& piece : panel->getChildren()) piece->setVisible(index++ != leftOut);
}
}  // namespace

// The listeners keep a bare pointer to this object, so it must live as long as the widgets can
// send touches. Sink, dish and brush are checked again before a wash starts, which is why the
// later steps use them unchecked; basin and dish copy are tested where they are used.
HallDishWashing::HallDishWashing(HallForm* hall) : hall_(hall) {
    engine::Node* root = hall->getRoot();
    sink_ = Form::getChildWidgetByName(root, "Panel_CleanDish");
    basin_ = Form::getChildWidgetByName(sink_, "Panel_BoxCollision");
    dish_ = Form::getChildWidgetByName(root, "Panel_Dish");
    dishCopy_ = Form::getChildWidgetByName(dish_, "FileNode_Dish");
    brush_ = Form::getChildWidgetByName(root, "Img_CleanBrush");
    if (dish_)
        dish_->addTouchEventListener(
            [this](engine::Ref*, TouchType type) { onTouchDirtyDish(type); });
    if (brush_)
        brush_->addTouchEventListener([this](engine::Ref*, TouchType type) { onTouchBrush(type); });
}

void HallDishWashing::showRandomDirty(int seat) {
    engine::Node* dish = hall_->getSeatDish(seat);
    // A dish already on show keeps its pattern.
    if (!dish || dish->isVisible()) return;
    for (const char* name : {"Panel_Item_Dirty", "Panel_Item_Water"}) {
        engine::Node* panel = Form::getChildWidgetByName(dish, name);
        if (!panel || panel->getChildren().empty()) continue;
        showPattern(panel, GTools::random(0, static_cast<int>(panel->getChildren().size())));
        panel->setVisible(true);
    }
    dish->setVisible(true);
}

bool HallDishWashing::showCleanDish(int seat) {
    engine::Node* dish = hall_->getSeatDish(seat);
    Widget* desk = nullptr;
    if (dish) {
        char name[16];
        // The desk is found through the dish's tag, not the seat number: tag 2 looks for
        // Img_Desk2.
        std::snprintf(name, sizeof name, "Img_Desk%d", dish->getTag());
        desk = Form::getChildWidgetByName(hall_->getRoot(), name);
    }
    // Tested before anything is marked busy, so a refusal leaves the state untouched.
    if (!dish || !desk || !sink_ || !dish_ || !brush_) return false;
    if (busy_) {
        // A seat is queued once at most, and not while it is itself being washed. Queued seats
        // also return true.
        if (seat != seat_ && std::find(waiting_.begin(), waiting_.end(), seat) == waiting_.end())
            waiting_.push_back(seat);
        return true;
    }
    // Set before the slide, so that a check-out during it is queued rather than moving the sink
    // away.
    busy_ = true;
    seat_ = seat;
    inSink_ = false;
    hall_->moveToScreenCenter(dish);
    hall_->setGuideType(kGuideDish);
    const engine::Vec2 target{desk->getPositionX(), desk->getPositionY() - kSinkBelowDesk};
    sink_->stopAllActions();
    // Only the height jumps to the target; x stays where the sink was left, so the slide is purely
    // horizontal. A desk at (400, 300) puts the sink at (400, 130).
    sink_->setPositionY(target.y);
    sink_->runAction(engine::Sequence::create(engine::MoveTo::create(kSinkSlide, target),
                                              engine::CallFunc::create([this, seat] {
                                                  freshMoveDish(seat);
                                                  hall_->showGuide();
                                              })));
    return true;
}

// The copy in the sink panel carries the table dish's crumbs; it lies invisibly over the table
// dish and catches the finger.
void HallDishWashing::freshMoveDish(int seat) {
    engine::Node* dish = hall_->getSeatDish(seat);
    if (!dish) return;
    engine::Node* dirty = Form::getChildWidgetByName(dish, "Panel_Item_Dirty");
    engine::Node* water = Form::getChildWidgetByName(dish, "Panel_Item_Water");
    if (dirty) dirty->setVisible(true);
    if (water) water->setVisible(true);
    if (dishCopy_) {
        copyPattern(dirty, Form::getChildWidgetByName(dishCopy_, "Panel_Item_Dirty"));
        copyPattern(water, Form::getChildWidgetByName(dishCopy_, "Panel_Item_Water"));
        // The stain stays on the table for the brush, so the dragged copy must not show one.
        Form::hideSubWidgetByName(dishCopy_, "Panel_Item_Water");
        dishCopy_->setVisible(true);
    }
    dish_->stopAllActions();
    dish_->setPosition(parentPoint(dish_, GTools::toWorldPoint(dish)));
    // Home has to be recorded after the dish is placed, since a missed drop sends it back there.
    Form::setHomePosition(dish_);
    dish_->setVisible(true);
    dish_->setTag(seat);
    dish_->setTouchEnabled(true);
    dish_->setOpacity(0);
}

// Only the tag is carried over, so both panels need their pieces in the same order to look alike.
void HallDishWashing::copyPattern(engine::Node* from, engine::Node* to) {
    if (!from || !to) return;
    showPattern(to, from->getTag());
    to->setVisible(true);
}
