// Spawning the day's customers: who comes (a role not yet seen today, at most twice each), which
// bar slot it waits at and which seat it takes; seats are never reused within a day.
#include <algorithm>
#include <vector>

#include "Entity/ItemList.h"
#include "Entity/RoleList.h"
#include "bridge/SoundManage.h"
#include "data/SaveManage.h"
#include "frame/GTools.h"
#include "hall/HallForm.h"
#include "hall/RoleArmature.h"

using engine::ui::Widget;

namespace {
constexpr int kRoles = 4;
// With 4 roles this allows 8 customers a day, as many as there are seats (kSeats). Raising either
// number without adding seats would leave later customers with no place.
constexpr int kMaxPerRole = 2;
constexpr int kLastTaskDay = 5;
constexpr int kSnackTypes = 6;
constexpr float kCustomerScale = 0.7f;
constexpr int kCustomerZ = -3;
constexpr int kSoundTap = 50, kSoundArrive = 501;
constexpr float kArriveSoundDelay = 1.5f;

const DailyTask* todaysTask() {
    const int day = SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 1);
    // Days outside the range use the nearest task: day 7 gets the task of day 5, day 0 that of day
    // 1. A save without a day counts as day 1.
    return ItemList::getInstance()->getDailyTaskByDay(std::clamp(day, 1, kLastTaskDay));
}
}  // namespace

int HallForm::GetMaxTaskPerDay() {
    const DailyTask* task = todaysTask();
    return task ? task->customCount : 0;
}

// One call brings at most one customer. Role, bar slot and seat must all be found; if any draw
// gives 0 nobody comes, nothing is stored, and the next timer tick draws again.
void HallForm::createHeros(float dt) {
    (void)dt;
    if (hallMode == HALL_MODE_PREPARING) return;
    // The limit is on entries in the customers list: with a customCount of 3 and three entries no
    // more come. A missing task gives a limit of 0.
    if (static_cast<int>(customers.size()) >= GetMaxTaskPerDay()) return;
    const DailyTask* task = todaysTask();
    const int roleId = drawRoleId(task && task->isControl);
    const int slot = getRandomBarTag();
    // No seat is drawn while the bar is full, since the customer could not come anyway.
    const int seat = slot > 0 ? drawSeat() : 0;
    if (roleId >= 1 && slot >= 1 && seat >= 1) addCustomer(roleId, slot, seat);
}

int HallForm::countRole(int roleId) const {
    return static_cast<int>(std::count_if(customers.begin(), customers.end(), [roleId](auto* r) {
        return r->getRole() && r->getRole()->id == roleId;
    }));
}

// A role nobody of today has had, while there is one.
int HallForm::drawRoleId(bool controlled) const {
    // A controlled day skips the preference for new faces and draws from every role with fewer
    // than two visits. On other days, if roles 1 and 3 have come, the choice is between 2 and 4.
    if (controlled) return getRandomRoleId();
    std::vector<int> unseen;
    for (int id = 1; id <= kRoles; ++id)
        if (countRole(id) == 0) unseen.push_back(id);
    if (unseen.empty()) return getRandomRoleId();
    return unseen[GTools::random(0, static_cast<int>(unseen.size()))];
}

int HallForm::getRandomRoleId() const {
    std::vector<int> open;
    for (int id = 1; id <= kRoles; ++id)
        if (countRole(id) < kMaxPerRole) open.push_back(id);
    // Zero means that all four roles have had both their visits.
    if (open.empty()) return 0;
    return open[GTools::random(0, static_cast<int>(open.size()))];
}

int HallForm::getRandomBarTag() const {
    // This test must stay ahead of the retry loop, which would never end with all four slots busy.
    if (std::all_of(barBusy.begin(), barBusy.end(), [](bool busy) { return busy; })) return 0;
    int index = GTools::random(0, kBarSlots);
    while (barBusy[index]) index = GTools::random(0, kBarSlots);
    return index + 1;
}

bool HallForm::seatTaken(int seat) const {
    return std::any_of(customers.begin(), customers.end(),
                       [seat](auto* r) { return r->seatNo == seat; });
}

// A seat counts as taken while any entry of the list carries its number, whatever that customer is
// doing. Zero means that all eight are taken.
int HallForm::drawSeat() const {
    bool anyFree = false;
    for (int seat = 1; seat <= kSeats; ++seat) anyFree = anyFree || !seatTaken(seat);
    if (!anyFree) return 0;
    int seat = GTools::random(1, kSeats);
    while (seatTaken(seat)) seat = GTools::random(1, kSeats);
    return seat;
}

void HallForm::addCustomer(int roleId, int slot, int seat) {
    RoleArmature* role =
        RoleArmature::create(RoleList::getInstance()->getRoleByID(roleId), kCustomerScale);
    // Leaving here, before the slot is marked, means a failed creation does not block a place at
    // the bar.
    if (!role || !panelGame_) return;
    role->wantedSnack = GTools::random(1, kSnackTypes);
    // Each seat has its own pair of paths: seat 3 comes in by path 5 and leaves by path 6, seat 8
    // by 15 and 16.
    role->goPathId = 2 * seat - 1;
    role->backPathId = 2 * seat;
    role->barTag = slot;
    role->seatNo = seat;
    role->setTouchCallback(
        [this](engine::Ref* s, Widget::TouchEventType t) { onTouchHeroCallback(s, t); });
    role->setCheckoutCallback(
        [this](engine::Ref* s, Widget::TouchEventType t) { onTouchHeroChecoutCallback(s, t); });
    // The lambda keeps its own copy of the slot number, and lifting the finger frees that slot for
    // the next customer.
    role->setTipCallback([this, slot](engine::Ref*, Widget::TouchEventType t) {
        if (t != Widget::TouchEventType::ENDED) return;
        barBusy[slot - 1] = false;
        SoundManage::instance()->playSound(kSoundTap);
        cancelGuide();
    });
    panelGame_->addChild(role, kCustomerZ);
    role->startGo();
    customers.push_back(role);
    delayExecute(this, kArriveSoundDelay, [] { SoundManage::instance()->playSound(kSoundArrive); });
    // The slot is reserved while the customer is still walking, so the next spawn cannot send
    // somebody else to it.
    barBusy[slot - 1] = true;
}
