// Test helpers for widgets: fingers injected through the director's event dispatcher, and a
// recorder that writes down each widget's touch events as "name:TYPE".
#pragma once

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/ui/Widget.h"

namespace testing_support {

inline const char* touchTypeName(engine::ui::Widget::TouchEventType type) {
    using T = engine::ui::Widget::TouchEventType;
    switch (type) {
        case T::BEGAN:
            return "BEGAN";
        case T::MOVED:
            return "MOVED";
        case T::ENDED:
            return "ENDED";
        // CANCELED shares the default branch, so every value gives a string and no path leaves the
        // function without a return.
        default:
            return "CANCELED";
    }
}

class TouchRecorder {
public:
    // Both listeners capture this recorder's address, so it must stay in place and outlive any
    // touch the widget can still get. One recorder may listen to several widgets; their events
    // then share one list, which shows the order between them.
    void listen(engine::ui::Widget* widget) {
        widget->addTouchEventListener([this](engine::Ref* sender, auto type) {
            auto* w = static_cast<engine::ui::Widget*>(sender);
            events.push_back(w->getName() + ":" + touchTypeName(type));
        });
        widget->addClickEventListener([this](engine::Ref* sender) {
            events.push_back(static_cast<engine::ui::Widget*>(sender)->getName() + ":click");
        });
    }
    std::vector<std::string> events;
};

// One finger (id 0) in design points.
struct Finger {
    static engine::EventDispatcher& dispatcher() {
        return engine::Director::instance().getEventDispatcher();
    }
    static void down(engine::Vec2 p) { dispatcher().dispatchTouchBegan(0, p); }
    static void move(engine::Vec2 p) { dispatcher().dispatchTouchMoved(0, p); }
    static void up(engine::Vec2 p) { dispatcher().dispatchTouchEnded(0, p); }
    static void cancel(engine::Vec2 p) { dispatcher().dispatchTouchCancelled(0, p); }
    // No move and no frame comes between the two, so a tap on a listening widget records BEGAN and
    // ENDED without MOVED. Every call uses finger 0, so one touch should be ended before the next
    // begins.
    static void tap(engine::Vec2 p) {
        down(p);
        up(p);
    }
};

}  // namespace testing_support
