// Serving the customers: the order list for a seated customer and the snack's first station, the
// served snack on its desk, the dirty dish when it has eaten, and the check-out with its rating,
// its payment through the menu bar's coin flight and its dish sent to the washing.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"
#include "frame/Notifications.h"
#include "hall/HallRoom.h"

class FinalSnake;
class HallCustomers;
class HallDishWashing;
class RoleArmature;

class HallService {
public:
    static constexpr int kSeats = 8;
    using TouchType = engine::ui::Widget::TouchEventType;

    // Puts a snack view on every seat's snack spot. The customers and the washing belong to the
    // hall beside this part; `isOpen` says whether the café is open (a check-out then counts).
    HallService(const HallRoom& room, const HallCustomers& customers, HallDishWashing& washing,
                std::function<bool()> isOpen);

    // A seated customer is tapped: a fresh job for it and the order list.
    void onOrderTap(engine::Ref* sender, TouchType type);
    // A customer asking for the bill is tapped: rating, payment and, 5 s later, the washing.
    void onCheckoutTap(engine::Ref* sender, TouchType type);
    // The last station's snack for the job's customer (no payload), or the end of a seat's
    // eating (the seat's number).
    void showSnake(const snack::ShowSnakeNotice& notice);
    // Yesterday's counts are gone.
    void newDay();

    [[nodiscard]] FinalSnake* getSeatSnack(int seat) const;
    [[nodiscard]] int getServedCount() const { return servedCount_; }
    // Checked-out seats whose dish has not reached the sink (or its queue) yet.
    [[nodiscard]] bool dishesStillComing() const { return dishesComing_ > 0; }

    // The snack's first station (coffee 14, cookie 9, cupcake 13, donut 21, pizza 17, sandwich
    // 19); 0 for anything else.
    static int firstStationOf(int snackType);
    // 5 a star, the decorations' worth and 5 for coming.
    static int paymentOf(int stars, int decorationOutput) {
        return 5 * stars + decorationOutput + 5;
    }

private:
    void placeSeatSnacks();
    void serveCurrentJob();
    void endEating(int seat);
    void payAndLeave(RoleArmature* customer);
    void creditCoins(int coins);
    // Dish washing of that seat; the dimming goes at once when there is nothing to wash.
    void startCleanDish(int seat);
    void setShadow(bool shown) const;

    const HallRoom& room_;
    const HallCustomers& customers_;
    HallDishWashing& washing_;
    std::function<bool()> isOpen_;
    std::array<FinalSnake*, kSeats> seatSnacks_{};   // children of the seats' desks
    engine::RefPtr<RoleArmature> checkoutCustomer_;  // the last one tapped for the bill
    int servedCount_ = 0;
    int dishesComing_ = 0;
};
