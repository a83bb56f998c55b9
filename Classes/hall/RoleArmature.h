// A café customer: a skeleton character that walks its route into the hall, waits at the bar
// with a tip bubble, walks to its seat and shows what it wants, eats, asks for the bill, rates
// the service with stars and walks out again. The hall creates it, gives it its routes, bar
// slot, seat and wanted snack, and hears about the three taps it reports.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Entity/ConfigRecords.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

namespace engine {
class ActionTimeline;
class FiniteTimeAction;
}  // namespace engine

// What a customer is doing, as the hall reads it.
enum ROLE_STATUS {
    ROLE_STATUS_NEW = 0,       // created, not started
    ROLE_STATUS_WALKING = 1,   // on its way along a route
    ROLE_STATUS_AT_BAR = 2,    // at the bar with the tip bubble, or at the end of a seatless route
    ROLE_STATUS_SEATED = 6,    // seated with the order bubble
    ROLE_STATUS_CHECKOUT = 7,  // the check-out bubble is up
    ROLE_STATUS_EATING = 9,
    ROLE_STATUS_GONE = 10,  // out of the door after paying, out of sight until the day ends
};

// Step codes of a route ("Actions" of a desk path), one per point.
enum ROLE_STEP {
    ROLE_STEP_PLACE = 0,
    ROLE_STEP_WALK = 1,
    ROLE_STEP_BAR = 2,
    ROLE_STEP_OPEN_DOOR = 3,
    ROLE_STEP_CLOSE_DOOR = 4,
    ROLE_STEP_SIT = 5,
};

// Animations by the "ActionID" of the role's actions.
enum ROLE_ACTION {
    ROLE_ACTION_IDLE = 0,
    ROLE_ACTION_WALK = 1,
    ROLE_ACTION_SIT = 2,
    ROLE_ACTION_EAT = 3
};

class RoleArmature : public engine::SkeletonAnimation {
public:
    using RoleCallback = std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)>;

    // The role's skeleton at its own size; `scale` is the size the customer is shown at in the
    // hall (0.7 there). Null when the role or its files are missing.
    static RoleArmature* create(const Role* role, float scale);
    RoleArmature();
    ~RoleArmature() override;
    // The customer with that id while it exists; null once it is gone, and for 0.
    static RoleArmature* findCustomer(int customerId);
    bool init(std::shared_ptr<const engine::SkeletonResource> resource, const Role* role,
              float scale);

    void startGo();
    void startGoBack();
    void doAction();

    // 1: the tip bubble (waiting at the bar); anything else: the order bubble (seated).
    void showDialog(int kind);
    void arrivedBar() { showDialog(1); }
    void idleAction() { showDialog(0); }
    void hideDialog();
    // Puts a customer who was walking while the hall was away where it was going.
    void finishWalkInstance();
    void showEat();
    void showCheckOut();
    // Three stars when it got the snack it wanted, else two; `done` once they have been seen.
    void showRateAnimation(int ignored, std::function<void()> done);
    void happyAndGoBack();

    [[nodiscard]] int getRoleStatus() const { return roleStatus; }
    [[nodiscard]] bool isArrivedAtBar() const { return arrivedAtBar; }
    [[nodiscard]] bool hasPassedBar() const { return passedBar; }
    [[nodiscard]] int getEatTicks() const { return eatTicks; }
    [[nodiscard]] const Role* getRole() const { return role; }
    [[nodiscard]] float getBaseScale() const { return baseScale; }
    // Every customer of the run has an id of its own, never reused: the job names its customer
    // by it, so a station never holds a customer that may have left.
    [[nodiscard]] int getCustomerId() const { return customerId_; }

    void setTouchCallback(RoleCallback callback) { touchCallback = std::move(callback); }
    void setTipCallback(RoleCallback callback) { tipCallback = std::move(callback); }
    void setCheckoutCallback(RoleCallback callback) { checkoutCallback = std::move(callback); }

    [[nodiscard]] const char* typeName() const override { return "RoleArmature"; }

    // Set by the hall (routes, bar slot, seat, wanted snack, payment) and the order list.
    int goPathId = 0;
    int backPathId = 0;
    int barTag = 0;
    int seatNo = 0;
    int wantedSnack = 0;
    bool gotWantedSnack = false;
    int starCount = 0;
    int decorationOutput = 0;

private:
    bool buildDialog();
    void placeDialog();
    void startPath(int pathId);
    [[nodiscard]] int stepCode(int index) const;
    [[nodiscard]] float stepScaleX(int index) const;
    [[nodiscard]] int firstBarStep() const;
    engine::FiniteTimeAction* performStep(int code);
    engine::FiniteTimeAction* walkTo(const Pot* pot);
    void waitAtBar(const Pot* pot);
    void standAt(const Pot* pot, int index);
    void chainNextStep(engine::FiniteTimeAction* move);
    void loopAction(int actionId);
    [[nodiscard]] const RoleAction* actionOf(int actionId) const;
    void showWantedSnack();
    void finishAtSeat();
    void finishAtBar();
    void finishOutside();
    void eatTick();
    void playRoleSound(size_t index) const;
    void playRating(int stars);
    void endRating();

    void onTouchBody(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchTip(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchCheckout(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int customerId_;
    const Role* role = nullptr;
    const RoleAction* curAction = nullptr;
    const DeskPath* deskPath = nullptr;
    const Pot* curPot = nullptr;
    std::vector<const Pot*> pots;
    float baseScale = 1;
    int eatTicks = 0;
    bool arrivedAtBar = false;
    bool passedBar = false;
    bool leaving = false;                              // on the way out
    engine::EffectHandle eatLoop = engine::kNoEffect;  // this customer's eating sound
    bool seated = false;
    int roleStatus = ROLE_STATUS_NEW;
    int step = 0;

    engine::ui::Widget* panelRole = nullptr;
    engine::ui::Widget* imageDialog = nullptr;
    engine::ui::Widget* imageTip = nullptr;
    engine::ui::Widget* imageCheckout = nullptr;
    engine::Node* fileNodeRate = nullptr;
    engine::RefPtr<engine::ActionTimeline> rateTimeline;
    std::function<void()> rateDone;

    RoleCallback touchCallback, tipCallback, checkoutCallback;
};

// The customer the current job is for (Player::customerId) while it exists, else null.
RoleArmature* jobCustomer();
