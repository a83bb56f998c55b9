// The texts a player reads in the layouts come from the message table, in the device's
// language: a layout holds only the English draft of each text, and this one table says which
// message replaces it once the layout is loaded.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace snack {

// Puts the message texts of that layout file (as the forms load it, e.g. "ui/UI_Setting.csb")
// into its loaded root. Layouts the table does not name are left as they are.
void applyLayoutTexts(const std::string& layout, engine::Node* root);

}  // namespace snack
