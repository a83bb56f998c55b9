// The sandwich being decorated: the layers shown follow the choices and the two flags.
#include "stations/SandwichItem.h"

#include <string>

#include "Entity/ConfigRecords.h"
#include "engine/ui/ImageView.h"
#include "stations/SnackViewParts.h"

namespace {
constexpr const char* kLayout = "ui/Node_Sandwich.csb";
constexpr int kFillingCount = 3;
constexpr int kFirstFillingType = 8;  // filling k is a decoration of type 7 + k

std::string fillingName(int k) {
    return "Img_Item" + std::to_string(k);
}
}  // namespace

bool SandwichItem::init() {
    if (!Widget::init()) return false;
    root_ = snack::loadViewLayout(this, kLayout);
    if (!root_) return false;
    if (engine::Node* sauce = snack::findNodeByName(root_, "Img_Sauce")) sauce->setVisible(false);
    for (int k = 1; k <= kFillingCount; ++k) {
        if (auto* image = snack::findImageByName(root_, fillingName(k))) {
            // Filling pictures keep their own size instead of being stretched to the layout's box.
            image->ignoreContentAdaptWithSize(true);
        }
    }
    fresh();
    return true;
}

void SandwichItem::setItem(const SandwichData& data) {
    data_ = data;
    fresh();
}

// Brings the layout in line with data_ and the two flags. Parts are looked up by name each time,
// and one the layout lacks is skipped.
void SandwichItem::fresh() {
    if (engine::Node* sauce = snack::findNodeByName(root_, "Img_Sauce"))
        sauce->setVisible(hasSauce_);
    const int fillings[kFillingCount] = {data_.item1, data_.item2, data_.item3};
    for (int k = 1; k <= kFillingCount; ++k) {
        engine::ui::ImageView* image = snack::findImageByName(root_, fillingName(k));
        if (!image) continue;
        const int choice = fillings[k - 1];
        // With item2 = 3, k is 2, so the lookup is type 9, index 2, and the picture at index 1 of
        // that decoration is shown.
        snack::putDecorationPicture(image,
                                    snack::chosenDecoration(kFirstFillingType + k - 1, choice), 1);
        // A choice below 1 leaves the old picture loaded, so hiding the image is what removes a
        // filling from view.
        image->setVisible(choice >= 1);
    }
    if (engine::Node* top = snack::findNodeByName(root_, "Img_Bread1"))
        top->setVisible(coverBread_);
}
