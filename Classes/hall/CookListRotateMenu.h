// The order list's carousel: menu items on an ellipse that the finger turns. Front items are
// larger, brighter and drawn on top; after every drag the carousel settles on one item and tells
// its callback, which is what chooses the snack.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
class Touch;
class Event;
namespace ui {
class MenuItem;
}
}  // namespace engine

class RotateMenu : public engine::Layer {
public:
    static RotateMenu* create();
    bool init() override;

    void addMenuItem(engine::ui::MenuItem* item);
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    [[nodiscard]] engine::ui::MenuItem* getCurrentItem() const;
    // The tag of the item in front; -1 without items.
    [[nodiscard]] int getCurrentTag() const;
    [[nodiscard]] float getAngle() const { return angle_; }
    void setAngle(float angle) { angle_ = angle; }
    [[nodiscard]] float getUnitAngle() const { return unitAngle_; }
    void setUnitAngle(float angle) { unitAngle_ = angle; }
    [[nodiscard]] const std::vector<engine::ui::MenuItem*>& getItems() const { return items_; }

    void reset() { angle_ = 0; }
    void updatePosition();
    void updatePositionWithAnimation();
    // Turns the carousel by whole items (positive: the item on the left comes to the front).
    void turn(int steps);
    // Brings the angle into one turn and snaps it to an item; dragging forward rounds sooner.
    void rectify(bool forward);
    [[nodiscard]] float disToAngle(float distance) const;
    void actionEndCallBack(float dt);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    [[nodiscard]] const char* typeName() const override { return "RotateMenu"; }

private:
    struct Place {
        engine::Vec2 position;
        int z;
        float opacity;
        float scale;
    };
    [[nodiscard]] Place placeOf(size_t index) const;
    [[nodiscard]] int currentIndex() const;

    static constexpr float kAnimationTime = 0.3f;
    static constexpr int kSettleTag = 300;
    std::vector<engine::ui::MenuItem*> items_;  // children of this layer
    float angle_ = 0;
    float unitAngle_ = 0;
    engine::ui::MenuItem* current_ = nullptr;
    std::function<void()> callback_;
};
