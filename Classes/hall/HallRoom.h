// What every part of the hall shares: the room's layout, the hall form that runs the parts'
// delays and effects (so that they go with the hall), and the hall's hint timer. Each part owns
// its own state; it reaches the others only through what the hall hands it.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

class Form;
class NavMenuForm;
class UIGuideForm;
namespace engine {
class Node;
}

struct HallRoom {
    Form* form = nullptr;          // the hall itself; not owned
    engine::Node* root = nullptr;  // the hall's layout, a child of the hall; not owned
    // The hint shows again after a still moment; cancelling drops it and hides the hand.
    std::function<void()> showGuide;
    std::function<void()> cancelGuide;
    // Which hint the timer shows: 1 the floor, 2 the customers, 3 and 4 the dish washing.
    std::function<void(int)> setGuideType;
    std::function<int()> guideType;
    // Scrolls the room so that the node is in the middle of the window, as far as it goes.
    std::function<void(engine::Node*)> bringIntoView;
    // The hand taps a world point of the room, or shows the way there when the room is
    // scrolled away from it.
    std::function<void(engine::Vec2)> showTapInRoom;
};

// The café's menu bar and guide overlay while the café scene runs; null otherwise.
NavMenuForm* hallNavMenu();
UIGuideForm* hallGuideForm();
