// The café hall: the room the customers walk into, sit in, eat in and pay in. It is built once
// per café scene and kept while the stations are shown; it spawns the day's customers while the
// café is open, opens the order list for a seated customer, shows the served snack on the desk
// and takes the payment. The day's opening (check-in, floor cleaning, preparation, the open sign)
// and closing (check-out, the close sign, the night) and the dish washing run here too.
#pragma once

#include <any>
#include <array>
#include <functional>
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
#include "hall/HallDishWashing.h"
#include "hall/HallFloorCleaning.h"
#include "hall/HallRoom.h"
#include "hall/HallService.h"

namespace engine::ui {
class ScrollView;
}
class FinalSnake;
class NavMenuForm;
class RoleArmature;
class UIGuideForm;

// Where the hall's day is.
enum HALL_MODE {
    HALL_MODE_NEW_DAY = 0,    // before the first opening of the day
    HALL_MODE_PREPARING = 1,  // floor cleaning and the daily tasks
    HALL_MODE_OPEN = 2,       // customers come in
    HALL_MODE_CLOSING = 3,    // the day is over
};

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

    // --- the day: check-in, floor cleaning, preparation, the open and close signs ---
    // 1.5 s after the hall is built: yesterday is cleared and the check-in card comes up.
    void newDayPrepare();
    // The time card, punched in the morning (false) or after the last dish (true).
    void showCheckInLayer(bool closing);
    void showDailyWorkBeforeShopOpened();
    // A preparation task is done (the window, with its id 8).
    void finishWindowClean(const snack::WindowCleanNotice& notice);
    void showShopOpenAnimation();
    void showShopCloseAnimation();
    // The day is over: the night comes.
    void finishOneDay(const std::any& object = {});
    // The open sign was put away: customers start coming in.
    void shopOpened();

    // --- customers ---
    void createHeros(float dt);
    [[nodiscard]] int getRandomRoleId() const;
    [[nodiscard]] int getRandomBarTag() const;
    static int GetMaxTaskPerDay() { return HallCustomers::GetMaxTaskPerDay(); }
    void onTouchHeroCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchHeroChecoutCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void showSnake(const snack::ShowSnakeNotice& notice);
    void onTouchModuleCallback(int windowId);

    // --- door, scrolling and hints ---
    void openDoorNotify(const std::any& object);
    void closeDoorNotify(const std::any& object);
    void showGuide(const std::any& object = {});
    void cancelGuide();
    void onScheduleGuide(float dt);
    void moveToScreenCenter(engine::Node* widget);
    // A tap on a scroll arrow: 1 the right one, -1 the left one.
    void scrollByArrow(int direction);
    void updateBg(float dt);
    void update(float dt) override { updateBg(dt); }

    [[nodiscard]] int getHallMode() const { return hallMode; }
    [[nodiscard]] const std::string& getOpenTime() const { return openTime; }
    // The check-in card or shop sign shown in "Panel_Pop", if any.
    [[nodiscard]] engine::Node* getPopNode() const { return popNode_; }
    [[nodiscard]] const std::vector<int>& getPendingTasks() const { return pendingTasks; }
    void setGuideType(int type) { guideType = type; }
    [[nodiscard]] int getGuideType() const { return guideType; }
    [[nodiscard]] HallDishWashing* getDishWashing() const { return dishWashing_.get(); }
    // The dish of the day's last customer is clean: the closing of the day starts.
    void onLastDishWashed();
    [[nodiscard]] int getServedCount() const { return service_ ? service_->getServedCount() : 0; }
    // Checked-out seats whose dish has not reached the sink (or its queue) yet.
    [[nodiscard]] bool dishesStillComing() const {
        return service_ && service_->dishesStillComing();
    }
    // Today's customers in the order they came.
    [[nodiscard]] std::vector<RoleArmature*> getCustomers() const;
    [[nodiscard]] bool isBarBusy(int slot) const;
    [[nodiscard]] FinalSnake* getSeatSnack(int seat) const;
    [[nodiscard]] engine::Node* getSeatDish(int seat) const;
    [[nodiscard]] engine::Node* getRoot() const { return root_; }
    [[nodiscard]] const char* typeName() const override { return "HallForm"; }

    static int firstStationOf(int snackType) { return HallService::firstStationOf(snackType); }
    static int paymentOf(int stars, int decorationOutput) {
        return HallService::paymentOf(stars, decorationOutput);
    }

private:
    void buildLayout();
    void placeScrollView();
    void placeFurniture();
    void placeScrollHints();
    void updateScrollHints();
    void placeTouchPanels();
    void addWaiter();
    void registerNotifications();
    void playDoor(const char* animation, bool withSound);
    void scrollToLeftEnd();
    [[nodiscard]] float roomWidth() const;
    void jumpScrollTo(float x);

    // the day (HallFormDay.cpp, HallFormSigns.cpp)
    engine::Node* showPopNode(const char* layout);
    void removePopNode();
    void closePopNode(std::function<void()> then);
    void onTouchCheckInCard(engine::ui::Widget* card, engine::ui::Widget::TouchEventType type,
                            bool closing);
    void punchCard(engine::ui::Widget* card, bool closing);
    void stampCheckInCard(bool closing);
    void afterCheckIn(bool closing);
    void showPreparationHint();
    void addWindowHint();
    void showShopSign(bool opening);
    void setHallSign(bool open);

    void startSpawning();

    void onDishWashed();

    HallRoom room_;  // what the parts share: the hall, its layout and its hint
    engine::Node* root_ = nullptr;
    engine::ui::ScrollView* scrollView_ = nullptr;
    engine::ui::Widget* panelGame_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> doorTimeline_;

    int hallMode = HALL_MODE_NEW_DAY;
    bool closingStarted_ = false;  // the closing card comes once a day
    bool isDayStarted = false;
    int guideType = 2;
    bool isScrollFollowing = false;
    std::string openTime;
    engine::Node* popNode_ = nullptr;  // a child of "Panel_Pop"
    std::vector<int> pendingTasks;
    std::unique_ptr<HallFloorCleaning> floorCleaning_;
    std::unique_ptr<HallCustomers> customers_;
    std::unique_ptr<HallDishWashing> dishWashing_;
    std::unique_ptr<HallService> service_;
    snack::GuideSchedule guide_{this, "HallForm::guide"};
};
