// Dish washing in the hall: the seats' dirty dishes, the sink coming under a desk and the copy
// of the dish that the finger carries.
#include "hall/HallDishWashing.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Actions.h"
#include "frame/Form.h"
#include "frame/GTools.h"

using engine::ui::Widget;

namespace {
constexpr float kSinkSlide = 1.0f;
constexpr float kSinkBelowDesk = 170;

// Converts a world point into the coordinates setPosition expects; a node without a parent keeps
// the world point.
engine::Vec2 parentPoint(const engine::Node* node, engine::Vec2 world) {
    return node->getParent() ? node->getParent()->convertToNodeSpace(world) : world;
}

// Shows every piece but the one left out; the panel keeps that piece's number as its tag, so the
// copy in the sink and the table dish can be told to match.
void showPattern(engine::Node* panel, int leftOut) {
    if (!panel || panel->getChildren().empty()) return;
    int index = 0;
    for (const auto& piece : panel->getChildren()) piece->setVisible(index++ != leftOut);
    panel->setTag(leftOut);
    panel->setVisible(true);
}

// One of the panel's pieces, or 0 when it has none.
int drawPiece(engine::Node* panel) {
    const int pieces = panel ? static_cast<int>(panel->getChildren().size()) : 0;
    return pieces > 0 ? GTools::random(0, pieces) : 0;
}
}  // namespace

HallDishWashing::HallDishWashing(const HallRoom& room, std::function<void()> washed)
    : room_(room), washed_(std::move(washed)) {
    engine::Node* root = room_.root;
    placeSeatDishes();
    sink_ = Form::getChildWidgetByName(root, "Panel_CleanDish");
    basin_ = Form::getChildWidgetByName(sink_, "Panel_BoxCollision");
    dish_ = Form::getChildWidgetByName(root, "Panel_Dish");
    dishCopy_ = Form::getChildWidgetByName(dish_, "FileNode_Dish");
    brush_ = Form::getChildWidgetByName(root, "Img_CleanBrush");
    // The sink waits a window's width to the left until a dish is washed.
    if (sink_) {
        sink_->setPositionX(-room_.form->getWindowSize().width);
        Form::setHomePosition(sink_);
    }
    if (dish_) {
        dish_->setVisible(false);
        dish_->addTouchEventListener(
            [this](engine::Ref*, TouchType type) { onTouchDirtyDish(type); });
    }
    if (brush_) {
        brush_->setVisible(false);
        brush_->addTouchEventListener([this](engine::Ref*, TouchType type) { onTouchBrush(type); });
    }
}

void HallDishWashing::placeSeatDishes() {
    char name[32];
    for (int seat = 1; seat <= kSeats; ++seat) {
        std::snprintf(name, sizeof name, "FileNode_Snake%d_0", seat);
        if (Widget* dish = Form::getChildWidgetByName(room_.root, name)) {
            dish->setVisible(false);
            Form::setHomePosition(dish);
            seats_[seat - 1].dish = dish;
        }
    }
}

const HallDishWashing::SeatDish* HallDishWashing::seatOf(int seat) const {
    return seat >= 1 && seat <= kSeats ? &seats_[seat - 1] : nullptr;
}

engine::Node* HallDishWashing::getSeatDish(int seat) const {
    const SeatDish* at = seatOf(seat);
    return at ? at->dish : nullptr;
}

int HallDishWashing::getLeftOutCrumb(int seat) const {
    const SeatDish* at = seatOf(seat);
    return at ? at->crumbLeftOut : 0;
}

void HallDishWashing::showRandomDirty(int seat) {
    engine::Node* dish = getSeatDish(seat);
    if (!dish || dish->isVisible()) return;
    SeatDish& at = seats_[seat - 1];
    engine::Node* crumbs = Form::getChildWidgetByName(dish, "Panel_Item_Dirty");
    engine::Node* stain = Form::getChildWidgetByName(dish, "Panel_Item_Water");
    at.crumbLeftOut = drawPiece(crumbs);
    at.stainLeftOut = drawPiece(stain);
    showPattern(crumbs, at.crumbLeftOut);
    showPattern(stain, at.stainLeftOut);
    dish->setVisible(true);
}

bool HallDishWashing::showCleanDish(int seat) {
    engine::Node* dish = getSeatDish(seat);
    Widget* desk = nullptr;
    if (dish) {
        char name[32];
        std::snprintf(name, sizeof name, "Img_Desk%d", deskOf(seat));
        desk = Form::getChildWidgetByName(room_.root, name);
    }
    if (!dish || !desk || !sink_ || !dish_ || !brush_) return false;
    if (busy_) {
        if (seat != seat_ && std::find(waiting_.begin(), waiting_.end(), seat) == waiting_.end())
            waiting_.push_back(seat);
        return true;
    }
    busy_ = true;
    seat_ = seat;
    inSink_ = false;
    room_.bringIntoView(dish);
    room_.setGuideType(kGuideDish);
    const engine::Vec2 target{desk->getPositionX(), desk->getPositionY() - kSinkBelowDesk};
    sink_->stopAllActions();
    sink_->setPositionY(target.y);
    sink_->runAction(engine::Sequence::create(engine::MoveTo::create(kSinkSlide, target),
                                              engine::CallFunc::create([this, seat] {
                                                  freshMoveDish(seat);
                                                  room_.showGuide();
                                              })));
    return true;
}

// The copy in the sink panel carries the table dish's crumbs; it lies invisibly over the table
// dish and catches the finger.
void HallDishWashing::freshMoveDish(int seat) {
    engine::Node* dish = getSeatDish(seat);
    if (!dish) return;
    const SeatDish& at = seats_[seat - 1];
    Form::showSubWidgetByName(dish, "Panel_Item_Dirty");
    Form::showSubWidgetByName(dish, "Panel_Item_Water");
    if (dishCopy_) {
        showPattern(Form::getChildWidgetByName(dishCopy_, "Panel_Item_Dirty"), at.crumbLeftOut);
        showPattern(Form::getChildWidgetByName(dishCopy_, "Panel_Item_Water"), at.stainLeftOut);
        Form::hideSubWidgetByName(dishCopy_, "Panel_Item_Water");
        dishCopy_->setVisible(true);
    }
    dish_->stopAllActions();
    dish_->setPosition(parentPoint(dish_, GTools::toWorldPoint(dish)));
    Form::setHomePosition(dish_);
    dish_->setVisible(true);
    dish_->setTouchEnabled(true);
    dish_->setOpacity(0);
}
