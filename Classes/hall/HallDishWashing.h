// Washing the dish a customer leaves on its seat: after the check-out the sink slides in under
// the desk, the player drags the dirty dish into it, then rubs the brush that flies in over the
// water stain left on the table until it has faded. The last dish of the day tells the hall.
#pragma once

#include <deque>

#include "engine/ui/Widget.h"

class HallForm;

class HallDishWashing {
public:
    static constexpr int kGuideCustomers = 2, kGuideDish = 3, kGuideBrush = 4;
    static constexpr int kStainStep = 2;  // a full stain needs 128 strokes

    // Finds the sink, the dish copy and the brush in the hall's layout and takes their touches.
    explicit HallDishWashing(HallForm* hall);

    // A fresh dirty dish on the seat: crumbs and a water stain, each with one piece left out.
    void showRandomDirty(int seat);
    // Starts washing the seat's dish: the sink slides in under its desk. False when the seat
    // has no dish or desk to wash at. While another dish is being washed it waits its turn.
    bool showCleanDish(int seat);
    // The hint of the washing step the hall's hint timer asks for (3 dish, 4 brush).
    void showHint(int guideType);
    [[nodiscard]] int getWashingSeat() const { return seat_; }

private:
    using TouchType = engine::ui::Widget::TouchEventType;

    void freshMoveDish(int seat);
    void copyPattern(engine::Node* from, engine::Node* to);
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

    HallForm* hall_;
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
