// The day's customers: who comes (a role not yet seen today, at most twice each), the bar slot
// it waits at and the seat it takes (seats are never reused within a day), and the customers
// themselves, which this part owns from their arrival to the day's end.
#pragma once

#include <functional>

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "hall/HallRoom.h"
#include "hall/RoleArmature.h"

class HallCustomers {
public:
    static constexpr int kBarSlots = 4;
    static constexpr int kSeats = 8;

    // What the hall does when a seated customer is tapped (the order) or one asking for the
    // bill is (the check-out).
    struct Taps {
        RoleArmature::RoleCallback order;
        RoleArmature::RoleCallback checkout;
    };

    // The customers walk on `layer`, the hall's customers' layer (not owned).
    HallCustomers(const HallRoom& room, engine::Node* layer, Taps taps);
    ~HallCustomers();
    HallCustomers(const HallCustomers&) = delete;
    HallCustomers& operator=(const HallCustomers&) = delete;

    // One more customer while today's count is not reached and a bar slot and a seat are free.
    void spawn();
    // Every customer gone and every bar slot free: a new day.
    void clear();
    // A customer who was walking while a station was shown stands where it was going.
    void restore();

    [[nodiscard]] int getRandomRoleId() const;
    // A free bar slot (1 to 4), or 0 when all are taken.
    [[nodiscard]] int getRandomBarTag() const;
    [[nodiscard]] bool isBarBusy(int slot) const;
    // Today's customers in the order they came; the part keeps them alive.
    [[nodiscard]] std::vector<RoleArmature*> list() const;
    [[nodiscard]] bool has(const RoleArmature* customer) const;
    // The customer asking for the bill first, then one waiting at the bar, then one seated
    // waiting to order; `point` is where the hint's hand taps.
    [[nodiscard]] RoleArmature* guideCustomer(engine::Vec2* point) const {
        return guideCustomer(point, [](engine::Vec2) { return true; });
    }
    // The same search among the customers whose point `fits` takes (those in the window).
    [[nodiscard]] RoleArmature* guideCustomer(engine::Vec2* point,
                                              const std::function<bool(engine::Vec2)>& fits) const;
    // Today's customer count (from the daily task table).
    static int GetMaxTaskPerDay();

private:
    [[nodiscard]] int drawRoleId(bool controlled) const;
    [[nodiscard]] int drawSeat() const;
    [[nodiscard]] int countRole(int roleId) const;
    [[nodiscard]] bool seatTaken(int seat) const;
    void add(int roleId, int slot, int seat);
    void forgetJobOf(const RoleArmature* customer) const;

    const HallRoom& room_;
    engine::Node* layer_;
    Taps taps_;
    std::vector<engine::RefPtr<RoleArmature>> customers_;
    std::array<bool, kBarSlots> barBusy_{};
};
