// The hall's day: the check-in card in the morning, the floor cleaning and the day's preparation
// task, the open sign; and after the day's last dish the check-out card, the close sign (which
// counts the day) and the night. The check-in card and the signs are shown in "Panel_Pop".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "frame/Notifications.h"
#include "hall/HallRoom.h"

// Where the hall's day is.
enum HALL_MODE {
    HALL_MODE_NEW_DAY = 0,    // before the first opening of the day
    HALL_MODE_PREPARING = 1,  // floor cleaning and the daily tasks
    HALL_MODE_OPEN = 2,       // customers come in
    HALL_MODE_CLOSING = 3,    // the day is over
};

class HallDay {
public:
    // What the day asks of the rest of the hall at its turns.
    struct Hooks {
        std::function<void()> newDay;         // yesterday's customers and counts are gone
        std::function<void()> startCleaning;  // the floor cleaning begins
        std::function<void()> opened;         // customers start coming, the room scrolls
        std::function<void()> closed;         // no more customers come
        // The room shows its left end, the door in sight; `lock` stops the player's scrolling.
        std::function<void(bool lock)> faceDoor;
    };

    HallDay(const HallRoom& room, Hooks hooks);

    // The first entrance: the day starts, and 1.5 s later the check-in card comes.
    void start();
    // 1.5 s after the hall is built: yesterday is cleared and the check-in card comes up.
    void newDayPrepare();
    // The time card, punched in the morning (false) or after the last dish (true).
    void showCheckInLayer(bool closing);
    // Back from a station while preparing: with the task done the open sign comes. True while
    // a task is still to do.
    bool resumePreparation();
    // A preparation task is done (the window, with its id 8).
    void finishWindowClean(const snack::WindowCleanNotice& notice);
    // The open sign was put away: customers start coming in.
    void shopOpened();
    // The dish of the day's last customer is clean: the closing check-in, once a day.
    void startClosing();
    // The floor is clean: the day's preparation task, or on even days straight to the open sign.
    void showDailyWorkBeforeShopOpened();
    // The hint for the window task while one is to do; false when there is none.
    bool showPreparationHint() const;
    // The hand taps the open or close sign's button while it waits to be put away; false when
    // no sign is up.
    bool showSignHint() const;

    [[nodiscard]] bool isStarted() const { return started_; }
    [[nodiscard]] int getMode() const { return mode_; }
    [[nodiscard]] const std::string& getOpenTime() const { return openTime_; }
    [[nodiscard]] engine::Node* getPopNode() const { return popNode_; }
    [[nodiscard]] const std::vector<int>& getPendingTasks() const { return pendingTasks_; }

private:
    using TouchType = engine::ui::Widget::TouchEventType;

    // the check-in card and the night (HallDayCheckIn.cpp)
    void onTouchCheckInCard(engine::ui::Widget* card, TouchType type, bool closing);
    void punchCard(engine::ui::Widget* card, bool closing);
    void stampCheckInCard(bool closing);
    void afterCheckIn(bool closing);
    void finishOneDay();
    // the pop-up host
    engine::Node* showPopNode(const char* layout);
    void removePopNode();
    void closePopNode(std::function<void()> then);
    // the preparation and the signs (HallDaySigns.cpp)
    void addWindowHint();
    void showShopOpenAnimation();
    void showShopCloseAnimation();
    void showShopSign(bool opening);
    void setHallSign(bool open);

    const HallRoom& room_;
    Hooks hooks_;
    int mode_ = HALL_MODE_NEW_DAY;
    bool started_ = false;
    bool closingStarted_ = false;  // the closing card comes once a day
    std::string openTime_;
    engine::Node* popNode_ = nullptr;  // a child of "Panel_Pop", which removes it
    std::vector<int> pendingTasks_;
};
