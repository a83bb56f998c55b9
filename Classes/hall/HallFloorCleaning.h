// The morning's floor cleaning: the cleaner rolls in, the player drags it over the dirty spots on
// the floor until every spot has faded, and the hall is told when the floor is clean.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Widget.h"
#include "hall/HallRoom.h"

class HallFloorCleaning {
public:
    using TouchType = engine::ui::Widget::TouchEventType;

    // Finds the cleaner in the room and takes its touches (switched on only while cleaning);
    // `floorClean` runs a moment after the last spot is gone.
    HallFloorCleaning(const HallRoom& room, std::function<void()> floorClean);

    // Every spot dirty again and the cleaner rolling in.
    void start();
    // The hand drags from the cleaner to the first spot still dirty.
    void showHint() const;

private:
    struct DirtySpot {
        engine::ui::Widget* spot;  // a child of "Panel_Dirty"
        int dirt;
    };

    void onTouchCleaner(TouchType type);
    void startCleaner(engine::Vec2 at);
    void sweepDirt();
    bool checkFinished();
    void finish();
    void hide();

    const HallRoom& room_;
    std::function<void()> floorClean_;
    engine::ui::Widget* cleaner_ = nullptr;  // "Panel_Cleaner", in the room's layout
    std::vector<DirtySpot> dirtySpots_;
};
