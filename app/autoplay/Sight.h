// What the player sees of the game, read-only: the screen in front, the widgets by name and
// where they are on the screen, the hall's day and its customers, the order a customer shows.
// The player decides from this and acts only by touches.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "frame/WindowId.h"

namespace engine {
class Node;
}
class HallForm;
class RoleArmature;

namespace autoplay {

class Sight {
public:
    // The screen in front: the café's content form, or the top-most form of another scene.
    [[nodiscard]] static int window();
    // The front-most visible node of that name, or null.
    [[nodiscard]] static engine::Node* visible(const std::string& name);
    [[nodiscard]] static bool shows(const std::string& name) { return visible(name) != nullptr; }
    // Visible, and a widget that takes touches (or a node that is no widget).
    [[nodiscard]] static bool touchable(const std::string& name);
    [[nodiscard]] static bool touchable(const engine::Node* node);
    // The front-most visible node of the name whose centre lies inside the screen.
    [[nodiscard]] static bool onScreen(const engine::Node* node);
    // Centre in design points from the top-left (the places plans are written in).
    [[nodiscard]] static engine::Vec2 pointOf(const engine::Node* node);
    [[nodiscard]] static engine::Size screenPoints();
    // The size of the node's area on the screen, in design points.
    [[nodiscard]] static engine::Size sizeOf(const engine::Node* node);
    // A button of the menu bar lies over that point (design points), so a tap there is its.
    [[nodiscard]] static bool underMenu(engine::Vec2 point);
    // The front-most widget that takes touches at that point (design points), or null: what a
    // finger put down there would press.
    [[nodiscard]] static engine::Node* widgetAt(engine::Vec2 point);

    // The café's hall while the café scene runs, else null.
    [[nodiscard]] static HallForm* hall();
    [[nodiscard]] static bool cafeRunning();
    [[nodiscard]] static bool nightRunning();
    [[nodiscard]] static std::vector<RoleArmature*> customers();
    // The widget of that name under the node (a customer's bubble, a pop-up's button), or null
    // when there is none or it is hidden.
    [[nodiscard]] static engine::Node* partOf(engine::Node* root, const std::string& name);
    // The visible widget `name` inside the front-most visible node `parent`.
    [[nodiscard]] static engine::Node* inside(const std::string& parent, const std::string& name) {
        return partOf(visible(parent), name);
    }

    [[nodiscard]] static int coins();
    [[nodiscard]] static int day();
    // The snack the current job's customer wants, 0 when there is none.
    [[nodiscard]] static int wantedSnack();
};

}  // namespace autoplay
