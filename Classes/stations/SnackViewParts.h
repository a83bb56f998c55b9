// What the snack views share: finding the parts of a loaded layout by name, putting the picture
// of a chosen decoration on an image, and the pizza's topping panels, which the pizza being made
// and the served pizza fill the same way.
#pragma once

#include <string>

struct Decoration;
struct PizzaData;

namespace engine {
class Node;
namespace ui {
class ImageView;
class Widget;
}  // namespace ui
}  // namespace engine

namespace snack {

// The first node of that name below root, depth first (sprites too, not only widgets).
engine::Node* findNodeByName(engine::Node* root, const std::string& name);
engine::ui::ImageView* findImageByName(engine::Node* root, const std::string& name);

// Loads the view's layout and adds it as the view's only child; null when it cannot be built.
engine::Node* loadViewLayout(engine::ui::Widget* view, const std::string& file);

// The decoration a choice selects: n >= 1 is the n-th of the type, anything else none.
const Decoration* chosenDecoration(int type, int choice);

// Shows picture `picIndex` of the decoration at its own size on the image. False (image left
// alone) when the decoration, the image or the picture is missing.
bool putDecorationPicture(engine::ui::ImageView* image, const Decoration* decoration, int picIndex);

// Hides the twelve topping panels ("Panel_Item<row>_<n>") below root, then shows the one of each
// row's choice with the chosen topping on every image in it. Returns the toppings' worth.
int fillPizzaToppings(engine::Node* root, const PizzaData& pizza);

}  // namespace snack
