// Washing the dish a customer leaves on its seat: after the check-out the sink slides in under
// the desk, the player drags the dirty dish into it, then rubs the brush that flies in over the
// water stain left on the table until it has faded. The hall hears of every clean dish.
#pragma once

#include <array>
#include <deque>
#include <functional>

#include "engine/ui/Widget.h"
#include "hall/HallRoom.h"

class HallDishWashing {
public:
    static constexpr int kSeats = 8;
    static constexpr int kGuideCustomers = 2, kGuideDish = 3, kGuideBrush = 4;
    static constexpr int kStainStep = 2;  // a full stain needs 128 strokes

    // Finds the seats' dishes, the sink, the dish copy and the brush in the room, parks the sink
    // off screen and takes their touches. `washed` runs when a dish has been clean for half a
    // second and no other seat waits for the sink.
    HallDishWashing(const HallRoom& room, std::function<void()> washed);

    // A fresh dirty dish on the seat: crumbs and a water stain, each with one piece left out.
    void showRandomDirty(int seat);
    // Starts washing the seat's dish: the sink slides in under its desk. False when the seat
    // has no dish or desk to wash at. While another dish is being washed it waits its turn.
    bool showCleanDish(int seat);
    // The hint of the washing step the hall's hint timer asks for (3 dish, 4 brush).
    void showHint(int guideType);
    [[nodiscard]] int getWashingSeat() const { return seat_; }
    // The dirty dish of a seat (1 to 8), a part of the room's layout; null for other numbers.
    [[nodiscard]] engine::Node* getSeatDish(int seat) const;
    // The piece of the seat's crumbs left out of its dirty dish.
    [[nodiscard]] int getLeftOutCrumb(int seat) const;
    // Two seats share a desk: 1 and 2 the first, 7 and 8 the fourth.
    static int deskOf(int seat) { return (seat + 1) / 2; }

private:
    using TouchType = engine::ui::Widget::TouchEventType;
    // A seat's dish and the piece of its crumbs and of its stain that is left out.
    struct SeatDish {
        engine::Node* dish = nullptr;  // "FileNode_Snake<seat>_0" of the layout
        int crumbLeftOut = 0;
        int stainLeftOut = 0;
    };

    void placeSeatDishes();
    [[nodiscard]] const SeatDish* seatOf(int seat) const;
    void freshMoveDish(int seat);
    void onTouchDirtyDish(TouchType type);
    void releaseDish();
    void checkDirtyDish();
    void showWaterClean();
    void onTouchBrush(TouchType type);
    void checkBrush();
    void finishWashing();
    void hideCleanDish();
    void showTableDish(bool shown);
    [[nodiscard]] engine::Node* seatDish() const;
    [[nodiscard]] engine::Node* seatPart(const char* name) const;

    const HallRoom& room_;
    std::function<void()> washed_;
    std::array<SeatDish, kSeats> seats_{};
    // Parts of the room's layout, which outlives the washing.
    engine::ui::Widget* sink_ = nullptr;
    engine::ui::Widget* basin_ = nullptr;
    engine::ui::Widget* dish_ = nullptr;
    engine::ui::Widget* dishCopy_ = nullptr;
    engine::ui::Widget* brush_ = nullptr;
    int seat_ = 0;
    bool inSink_ = false;
    bool busy_ = false;        // from the sink's arrival until it has left again
    std::deque<int> waiting_;  // seats checked out while another dish was being washed
    bool scrubSoundLocked_ = false;
};
