// The café hall: the room the customers walk into, sit in, eat in and pay in. It is built once
// per café scene and kept while the stations are shown. The hall itself holds the room (its
// layout, scrolling, the door, the waiter and the hint timer) and composes the parts that own
// the rest: the day (HallDay), the floor cleaning (HallFloorCleaning), the customers
// (HallCustomers), the service (HallService) and the dish washing (HallDishWashing).
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"
#include "frame/Form.h"
#include "frame/Notifications.h"
#include "frame/ToolDrag.h"
#include "hall/HallCustomers.h"
#include "hall/HallDay.h"
#include "hall/HallDishWashing.h"
#include "hall/HallFloorCleaning.h"
#include "hall/HallRoom.h"
#include "hall/HallService.h"

namespace engine::ui {
class ScrollView;
}
class FinalSnake;
class RoleArmature;

class HallForm : public Form {
public:
    static constexpr int kBarSlots = HallCustomers::kBarSlots;
    static constexpr int kSeats = HallCustomers::kSeats;
    static constexpr float kSpawnInterval = 10;

    HallForm() : Form(WINDOW_ID_HALL) {}
    ~HallForm() override;
    static HallForm* createInst() { return makeForm<HallForm>(); }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override { Form::onEnterTransitionDidFinish(); }

    // --- the day ---
    // The time card, punched in the morning (false) or after the last dish (true).
    void showCheckInLayer(bool closing);
    // The open sign was put away: customers start coming in.
    void shopOpened();
    // The dish of the day's last customer is clean: the closing of the day starts.
    void onLastDishWashed();
    [[nodiscard]] int getHallMode() const { return day_ ? day_->getMode() : HALL_MODE_NEW_DAY; }
    [[nodiscard]] const std::string& getOpenTime() const;
    // The check-in card or shop sign shown in "Panel_Pop", if any.
    [[nodiscard]] engine::Node* getPopNode() const { return day_ ? day_->getPopNode() : nullptr; }
    [[nodiscard]] const std::vector<int>& getPendingTasks() const;

    // --- customers and service ---
    // One more customer, unless the day is being prepared (the spawn timer's tick).
    void createHeros(float dt);
    [[nodiscard]] int getRandomRoleId() const;
    [[nodiscard]] int getRandomBarTag() const;
    static int GetMaxTaskPerDay() { return HallCustomers::GetMaxTaskPerDay(); }
    void onTouchHeroCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchHeroChecoutCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void showSnake(const snack::ShowSnakeNotice& notice);
    // Today's customers in the order they came.
    [[nodiscard]] std::vector<RoleArmature*> getCustomers() const;
    [[nodiscard]] bool isBarBusy(int slot) const;
    [[nodiscard]] FinalSnake* getSeatSnack(int seat) const;
    [[nodiscard]] engine::Node* getSeatDish(int seat) const;
    [[nodiscard]] int getServedCount() const { return service_ ? service_->getServedCount() : 0; }
    // Checked-out seats whose dish has not reached the sink (or its queue) yet.
    [[nodiscard]] bool dishesStillComing() const {
        return service_ && service_->dishesStillComing();
    }
    [[nodiscard]] HallDishWashing* getDishWashing() const { return dishWashing_.get(); }
    static int firstStationOf(int snackType) { return HallService::firstStationOf(snackType); }
    static int paymentOf(int stars, int decorationOutput) {
        return HallService::paymentOf(stars, decorationOutput);
    }

    // --- the room: the window and waiter, door, scrolling and hints ---
    void onTouchModuleCallback(int windowId);
    void openDoorNotify(const std::any& object);
    void closeDoorNotify(const std::any& object);
    void showGuide(const std::any& object = {});
    void cancelGuide();
    void onScheduleGuide(float dt);
    // The hand taps the point (world) when it is in the window; else it taps the scroll arrow
    // that leads there, or, with neither arrow up, slides the room that way.
    void showTapInRoom(engine::Vec2 point);
    void moveToScreenCenter(engine::Node* widget);
    // A tap on a scroll arrow: 1 the right one, -1 the left one.
    void scrollByArrow(int direction);
    void updateBg(float dt);
    void update(float dt) override { updateBg(dt); }
    void setGuideType(int type) { guideType = type; }
    [[nodiscard]] int getGuideType() const { return guideType; }
    [[nodiscard]] engine::Node* getRoot() const { return root_; }
    [[nodiscard]] const char* typeName() const override { return "HallForm"; }

private:
    void buildLayout();
    void placeParts();
    void placeScrollView();
    void placeScrollHints();
    void updateScrollHints();
    void placeTouchPanels();
    void addWaiter();
    void registerNotifications();
    void playDoor(const char* animation, bool withSound);
    void scrollToLeftEnd();
    [[nodiscard]] float roomWidth() const;
    void jumpScrollTo(float x);
    void faceDoor(bool lock);
    // Customers come (one now, one every 10 s) and the room scrolls.
    void resumeService();
    void startSpawning();
    void onDishWashed();

    HallRoom room_;                 // what the parts share: the hall, its layout and its hint
    engine::Node* root_ = nullptr;  // the layout, a child of the hall
    engine::ui::ScrollView* scrollView_ = nullptr;  // in the layout
    engine::ui::Widget* panelGame_ = nullptr;       // the customers' layer, in the layout
    engine::RefPtr<engine::ActionTimeline> doorTimeline_;
    int guideType = 2;
    bool isScrollFollowing = false;
    std::unique_ptr<HallDay> day_;
    std::unique_ptr<HallFloorCleaning> floorCleaning_;
    std::unique_ptr<HallCustomers> customers_;
    std::unique_ptr<HallDishWashing> dishWashing_;
    std::unique_ptr<HallService> service_;
    snack::GuideSchedule guide_{this, "HallForm::guide"};
};
