// The day's customers: spawning them, choosing their bar slot and seat, and keeping them until
// the day ends.
#include "hall/HallCustomers.h"

#include <algorithm>
#include <vector>

#include "Entity/ItemList.h"
#include "Entity/RoleList.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "frame/Form.h"
#include "frame/GTools.h"

using engine::ui::Widget;

namespace {
constexpr int kRoles = 4;
constexpr int kMaxPerRole = 2;
constexpr int kLastTaskDay = 5;
constexpr int kSnackTypes = 6;
constexpr float kCustomerScale = 0.7f;
constexpr int kCustomerZ = -3;
constexpr int kSoundTap = 50, kSoundArrive = 501;
constexpr float kArriveSoundDelay = 1.5f;

const DailyTask* todaysTask() {
    const int day = SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 1);
    return ItemList::getInstance()->getDailyTaskByDay(std::clamp(day, 1, kLastTaskDay));
}
}  // namespace

HallCustomers::HallCustomers(const HallRoom& room, engine::Node* layer, Taps taps)
    : room_(room), layer_(layer), taps_(std::move(taps)) {}

// The job must not name a customer that goes with the hall.
HallCustomers::~HallCustomers() {
    for (const auto& customer : customers_) forgetJobOf(customer.get());
}

int HallCustomers::GetMaxTaskPerDay() {
    const DailyTask* task = todaysTask();
    return task ? task->customCount : 0;
}

void HallCustomers::spawn() {
    if (static_cast<int>(customers_.size()) >= GetMaxTaskPerDay()) return;
    const DailyTask* task = todaysTask();
    const int roleId = drawRoleId(task && task->isControl);
    const int slot = getRandomBarTag();
    const int seat = slot > 0 ? drawSeat() : 0;
    if (roleId >= 1 && slot >= 1 && seat >= 1) add(roleId, slot, seat);
}

void HallCustomers::clear() {
    for (const auto& customer : customers_) {
        forgetJobOf(customer.get());
        customer->removeFromParentAndCleanup(true);
    }
    customers_.clear();
    barBusy_.fill(false);
}

void HallCustomers::forgetJobOf(const RoleArmature* customer) const {
    Player* job = Player::getInstance();
    if (customer && job->customerId == customer->getCustomerId()) job->customerId = 0;
}

void HallCustomers::restore() {
    for (const auto& role : customers_) {
        switch (role->getRoleStatus()) {
            case ROLE_STATUS_WALKING:
                role->finishWalkInstance();
                break;
            case ROLE_STATUS_AT_BAR:
                role->showDialog(1);
                break;
            case ROLE_STATUS_SEATED:
                role->showDialog(0);
                break;
            case ROLE_STATUS_EATING:
                role->showEat();
                break;
            case ROLE_STATUS_CHECKOUT:
                role->showCheckOut();
                break;
            default:
                break;
        }
    }
}

std::vector<RoleArmature*> HallCustomers::list() const {
    std::vector<RoleArmature*> out;
    out.reserve(customers_.size());
    for (const auto& customer : customers_) out.push_back(customer.get());
    return out;
}

bool HallCustomers::has(const RoleArmature* customer) const {
    return customer && std::any_of(customers_.begin(), customers_.end(),
                                   [customer](const auto& c) { return c.get() == customer; });
}

bool HallCustomers::isBarBusy(int slot) const {
    return slot >= 1 && slot <= kBarSlots && barBusy_[slot - 1];
}

int HallCustomers::countRole(int roleId) const {
    return static_cast<int>(std::count_if(customers_.begin(), customers_.end(), [roleId](auto& r) {
        return r->getRole() && r->getRole()->id == roleId;
    }));
}

// A role nobody of today has had, while there is one.
int HallCustomers::drawRoleId(bool controlled) const {
    if (controlled) return getRandomRoleId();
    std::vector<int> unseen;
    for (int id = 1; id <= kRoles; ++id)
        if (countRole(id) == 0) unseen.push_back(id);
    if (unseen.empty()) return getRandomRoleId();
    return unseen[GTools::random(0, static_cast<int>(unseen.size()))];
}

int HallCustomers::getRandomRoleId() const {
    std::vector<int> open;
    for (int id = 1; id <= kRoles; ++id)
        if (countRole(id) < kMaxPerRole) open.push_back(id);
    if (open.empty()) return 0;
    return open[GTools::random(0, static_cast<int>(open.size()))];
}

int HallCustomers::getRandomBarTag() const {
    if (std::all_of(barBusy_.begin(), barBusy_.end(), [](bool busy) { return busy; })) return 0;
    int index = GTools::random(0, kBarSlots);
    while (barBusy_[index]) index = GTools::random(0, kBarSlots);
    return index + 1;
}

bool HallCustomers::seatTaken(int seat) const {
    return std::any_of(customers_.begin(), customers_.end(),
                       [seat](auto& r) { return r->seatNo == seat; });
}

int HallCustomers::drawSeat() const {
    bool anyFree = false;
    for (int seat = 1; seat <= kSeats; ++seat) anyFree = anyFree || !seatTaken(seat);
    if (!anyFree) return 0;
    int seat = GTools::random(1, kSeats);
    while (seatTaken(seat)) seat = GTools::random(1, kSeats);
    return seat;
}

void HallCustomers::add(int roleId, int slot, int seat) {
    engine::RefPtr<RoleArmature> role(
        RoleArmature::create(RoleList::getInstance()->getRoleByID(roleId), kCustomerScale));
    if (!role || !layer_) return;
    role->wantedSnack = GTools::random(1, kSnackTypes);
    role->goPathId = 2 * seat - 1;
    role->backPathId = 2 * seat;
    role->barTag = slot;
    role->seatNo = seat;
    role->setTouchCallback(taps_.order);
    role->setCheckoutCallback(taps_.checkout);
    role->setTipCallback([this, slot](engine::Ref*, Widget::TouchEventType t) {
        if (t != Widget::TouchEventType::ENDED) return;
        barBusy_[slot - 1] = false;
        SoundManage::instance()->playSound(kSoundTap);
        room_.cancelGuide();
    });
    layer_->addChild(role.get(), kCustomerZ);
    role->startGo();
    customers_.push_back(role);
    room_.form->delayExecute(room_.form, kArriveSoundDelay,
                             [] { SoundManage::instance()->playSound(kSoundArrive); });
    barBusy_[slot - 1] = true;
}

namespace {

// The hand taps the bubble that takes the tap: the customer is scaled down, so its own point
// plus the bubble's place in the layout would miss it. Without the bubble, that point.
engine::Vec2 bubblePoint(RoleArmature* role, const char* bubble, engine::Vec2 offset) {
    if (engine::ui::Widget* shown = engine::ui::Widget::seekWidgetByName(role, bubble);
        shown && shown->isVisible()) {
        const engine::Rect r = shown->getWorldRect();  // through the customer's scale
        return {r.getMidX(), r.getMidY()};
    }
    return GTools::toWorldPoint(role) + offset;
}

}  // namespace

RoleArmature* HallCustomers::guideCustomer(engine::Vec2* point,
                                           const std::function<bool(engine::Vec2)>& fits) const {
    const auto found = [&](engine::Vec2 at) {
        if (!fits(at)) return false;
        *point = at;
        return true;
    };
    for (const auto& role : customers_)
        if (role->getRoleStatus() == ROLE_STATUS_CHECKOUT &&
            found(bubblePoint(role.get(), "Image_Checkout", {0, 80})))
            return role.get();
    for (const auto& role : customers_)
        if (role->getRoleStatus() == ROLE_STATUS_AT_BAR && role->isArrivedAtBar() &&
            !role->hasPassedBar() && role->getRole() &&
            found(bubblePoint(role.get(), "Image_Tip", role->getRole()->clothPos)))
            return role.get();
    for (const auto& role : customers_)
        if (role->getRoleStatus() == ROLE_STATUS_SEATED &&
            found(bubblePoint(role.get(), "Image_Dialog", {0, 80})))
            return role.get();
    return nullptr;
}
