// Shared parts of the snack views: name lookups, decoration pictures and the topping panels.
#include "stations/SnackViewParts.h"

#include <cstdio>

#include "Entity/ItemList.h"
#include "data/Player.h"
#include "engine/anim/LayoutReader.h"
#include "engine/ui/ImageView.h"

namespace snack {

namespace {
constexpr int kToppingRows = 3;
constexpr int kToppingArrangements = 4;
constexpr int kFirstToppingType = 10;  // row r holds decorations of type 10 + r

// Row 2 with arrangement 3 gives "Panel_Item2_3".
std::string toppingPanelName(int row, int n) {
    char name[32];
    std::snprintf(name, sizeof name, "Panel_Item%d_%d", row, n);
    return name;
}
}  // namespace

engine::Node* findNodeByName(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    for (const auto& child : root->getChildren()) {
        // A child is tested before its own descendants, but a match deep under an earlier sibling
        // still wins over a later direct child. The root's own name is not tested.
        if (child->getName() == name) return child.get();
        if (engine::Node* found = findNodeByName(child.get(), name)) return found;
    }
    return nullptr;
}

engine::ui::ImageView* findImageByName(engine::Node* root, const std::string& name) {
    // Null means either no such node or a first match that is not an image; the search does not go
    // on to a second node of that name.
    return dynamic_cast<engine::ui::ImageView*>(findNodeByName(root, name));
}

engine::Node* loadViewLayout(engine::ui::Widget* view, const std::string& file) {
    engine::Node* root = engine::LayoutReader::createNode(file);
    // The view keeps the layout alive as its child, so the returned pointer is good while the
    // layout stays attached.
    if (root) view->addChild(root);
    return root;
}

const Decoration* chosenDecoration(int type, int choice) {
    if (choice < 1) return nullptr;
    return ItemList::getInstance()->getDecorationByTypeAndIndex(type, choice - 1);
}

bool putDecorationPicture(engine::ui::ImageView* image, const Decoration* decoration,
                          int picIndex) {
    if (!image || !decoration || picIndex < 0) return false;
    if (static_cast<size_t>(picIndex) >= decoration->pics.size()) return false;
    // The pictures are drawn at the size the snack needs; the layout's box must not stretch them.
    image->ignoreContentAdaptWithSize(true);
    image->loadTexture(decoration->pics[static_cast<size_t>(picIndex)]);
    return true;
}

// A row's choice picks both the topping and its arrangement. With topping2 = 3 the panel is
// "Panel_Item2_3" and the decoration is type 12, index 2.
int fillPizzaToppings(engine::Node* root, const PizzaData& pizza) {
    const int choices[kToppingRows] = {pizza.topping1, pizza.topping2, pizza.topping3};
    int worth = 0;
    for (int row = 1; row <= kToppingRows; ++row) {
        for (int n = 1; n <= kToppingArrangements; ++n) {
            if (engine::Node* panel = findNodeByName(root, toppingPanelName(row, n))) {
                // Panels are hidden before one is shown, so a row whose choice changed does not
                // keep its former arrangement.
                panel->setVisible(false);
            }
        }
        const int choice = choices[row - 1];
        // A row with no choice, or one outside 1 to 4, stays hidden and adds nothing to the worth.
        if (choice < 1 || choice > kToppingArrangements) continue;
        engine::Node* panel = findNodeByName(root, toppingPanelName(row, choice));
        const Decoration* topping = chosenDecoration(kFirstToppingType + row, choice);
        // A topping whose panel is absent from the layout is not counted either.
        if (!panel) continue;
        panel->setVisible(true);
        for (const auto& piece : panel->getChildren()) {
            // Children that are not images become null here, which putDecorationPicture turns
            // away.
            putDecorationPicture(dynamic_cast<engine::ui::ImageView*>(piece.get()), topping, 1);
        }
        if (topping) worth += topping->output;
    }
    return worth;
}

}  // namespace snack
