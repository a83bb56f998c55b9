// A layer that routes touches to its menu items: the front-most enabled, visible item under the
// finger is selected while the finger is on it and activated when the finger lifts there. Like
// the usual menus, it covers the window with its origin at the window's centre, so an item at
// (0, 0) sits in the middle of the screen.
#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/MenuItemImage.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

namespace engine::ui {

class Menu : public Layer {
public:
    static Menu* create() { return createAutoreleased<Menu>(); }
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    Menu();
    ~Menu() override;
    bool init() override;

    void addItem(MenuItem* item) { addChild(item); }
    // A disabled menu takes no touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // The item that a touch at this world point would select, or null.
    [[nodiscard]] MenuItem* itemAt(Vec2 worldPoint) const;

    void onEnter() override;
    void onExit() override;
    [[nodiscard]] const char* typeName() const override { return "Menu"; }

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch, bool activate);

    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<MenuItem> selected_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine::ui
