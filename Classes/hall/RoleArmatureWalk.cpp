// A café customer on its way: the steps of its route, one after another, and how a walk that
// was going on while the hall was away is ended at once.
#include "engine/core/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "frame/Notifications.h"
#include "hall/RoleArmature.h"
#include "hall/RoleBubbles.h"
#include "hall/RoleRoutes.h"

namespace {
// Walking pace in hall points per second; the walk cycle's stride matches it at scale 0.7.
constexpr float kWalkSpeed = 100;
}  // namespace

void RoleArmature::startGo() {
    if (roleStatus != ROLE_STATUS_WALKING) leaving = false;
    startPath(goPathId);
}

void RoleArmature::startGoBack() {
    if (roleStatus != ROLE_STATUS_WALKING) leaving = true;
    startPath(backPathId);
}

void RoleArmature::startPath(int pathId) {
    if (roleStatus == ROLE_STATUS_WALKING) return;
    deskPath = RoleRoutes::table().getDeskPathByID(pathId, barTag);
    pots = RoleRoutes::pointsOf(deskPath);
    roleStatus = ROLE_STATUS_WALKING;
    step = 0;
    doAction();
    hideDialog();
}

int RoleArmature::stepCode(int index) const {
    return deskPath ? RoleRoutes::entry(deskPath->actions, index, -1) : -1;
}

float RoleArmature::stepScaleX(int index) const {
    return deskPath ? static_cast<float>(RoleRoutes::entry(deskPath->scaleXs, index, 1)) : 1.0f;
}

int RoleArmature::firstBarStep() const {
    if (!deskPath) return -1;
    for (size_t i = 0; i < deskPath->actions.size(); ++i) {
        if (deskPath->actions[i] == ROLE_STEP_BAR) return static_cast<int>(i);
    }
    return -1;
}

void RoleArmature::doAction() {
    if (pots.empty() || step < 0 || static_cast<size_t>(step) >= pots.size()) return;
    curPot = pots[static_cast<size_t>(step)];
    seated = false;
    engine::FiniteTimeAction* move = performStep(stepCode(step));
    if (arrivedAtBar) {
        arrivedBar();  // the rest of the way waits for the tip tap
        return;
    }
    ++step;
    if (static_cast<size_t>(step) < pots.size()) {
        chainNextStep(move);
        return;
    }
    if (leaving) return finishOutside();
    roleStatus = seated ? ROLE_STATUS_SEATED : ROLE_STATUS_AT_BAR;
    idleAction();
}

// Does what the step code says; a walk gives back its move, which the next step waits for.
engine::FiniteTimeAction* RoleArmature::performStep(int code) {
    switch (code) {
        case ROLE_STEP_PLACE:
            standAt(curPot, step);
            loopAction(ROLE_ACTION_IDLE);
            return nullptr;
        case ROLE_STEP_WALK: {
            setScale(baseScale * stepScaleX(step), baseScale);
            setLocalZOrder(curPot->zorder);
            const float seconds = getPosition().distance(curPot->position) / kWalkSpeed;
            loopAction(ROLE_ACTION_WALK);
            return engine::MoveTo::create(seconds, curPot->position);
        }
        case ROLE_STEP_BAR:
            loopAction(ROLE_ACTION_IDLE);
            setLocalZOrder(curPot->zorder);
            setScaleY(baseScale);
            roleStatus = ROLE_STATUS_AT_BAR;
            arrivedAtBar = true;
            return nullptr;
        case ROLE_STEP_OPEN_DOOR:
        case ROLE_STEP_CLOSE_DOOR:
            engine::NotificationCenter::instance().post(
                code == ROLE_STEP_OPEN_DOOR ? ENotify_OpenDoor : ENotify_CloseDoor);
            return nullptr;
        case ROLE_STEP_SIT:
            standAt(curPot, step);
            loopAction(ROLE_ACTION_SIT);
            seated = true;
            roleStatus = ROLE_STATUS_SEATED;
            return nullptr;
        default:
            return nullptr;
    }
}

// Faces the way and takes the point's depth at once, then walks there at a steady pace.
engine::FiniteTimeAction* RoleArmature::walkTo(const Pot* pot) {
    setScale(baseScale * stepScaleX(step), baseScale);
    setLocalZOrder(pot->zorder);
    loopAction(ROLE_ACTION_WALK);
    const float seconds = getPosition().distance(pot->position) / kWalkSpeed;
    return engine::MoveTo::create(seconds, pot->position);
}

void RoleArmature::waitAtBar(const Pot* pot) {
    loopAction(ROLE_ACTION_IDLE);
    setLocalZOrder(pot->zorder);
    setScaleY(baseScale);
    roleStatus = ROLE_STATUS_AT_BAR;
    arrivedAtBar = true;
}

void RoleArmature::standAt(const Pot* pot, int index) {
    setPosition(pot->position);
    setLocalZOrder(pot->zorder);
    setScale(baseScale * stepScaleX(index), baseScale);
}

// The wait before the next step starts once the walk has arrived.
void RoleArmature::chainNextStep(engine::FiniteTimeAction* move) {
    std::vector<engine::FiniteTimeAction*> steps;
    if (move) steps.push_back(move);
    steps.push_back(engine::DelayTime::create(deskPath ? deskPath->delay : 0));
    steps.push_back(engine::CallFunc::create([this] { doAction(); }));
    runAction(engine::Sequence::create(steps));
}

void RoleArmature::finishWalkInstance() {
    stopAllActions();
    if (leaving) {
        finishOutside();
    } else if (passedBar) {
        finishAtSeat();
    } else {
        finishAtBar();
    }
}

void RoleArmature::finishAtSeat() {
    loopAction(ROLE_ACTION_SIT);
    if (!pots.empty()) {
        const int last = static_cast<int>(pots.size()) - 1;
        standAt(pots.back(), last);
    }
    arrivedAtBar = false;
    roleStatus = ROLE_STATUS_SEATED;
    idleAction();
    role_bubbles::pulse(imageDialog, false);
}

// A paid customer's way out ends beyond the door: no bubble, nothing left to do today.
void RoleArmature::finishOutside() {
    if (!pots.empty()) standAt(pots.back(), static_cast<int>(pots.size()) - 1);
    loopAction(ROLE_ACTION_IDLE);
    hideDialog();
    arrivedAtBar = false;
    roleStatus = ROLE_STATUS_GONE;
}

void RoleArmature::finishAtBar() {
    if (const RoleAction* idle = actionOf(ROLE_ACTION_IDLE)) {
        setAnimation(0, idle->actionName, false);
        curAction = idle;
    }
    const int bar = firstBarStep();
    if (bar < 0 || static_cast<size_t>(bar) >= pots.size()) return;
    step = bar;
    curPot = pots[static_cast<size_t>(bar)];
    standAt(curPot, bar);
    roleStatus = ROLE_STATUS_AT_BAR;
    arrivedBar();
    role_bubbles::pulse(imageTip, false);
    arrivedAtBar = true;
}
