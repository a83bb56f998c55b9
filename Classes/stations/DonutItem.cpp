// One donut on the tray: sauce and candy pictures follow the choices, with fades for the station.
#include "stations/DonutItem.h"

#include "engine/core/ActionsAppearance.h"
#include "engine/core/ActionsFlow.h"
#include "engine/ui/ImageView.h"
#include "stations/SnackViewParts.h"

namespace {
// Draws one donut from a layout with a sauce and a candy picture that follow two stored numbers.
// setItem stores the numbers and fresh applies them, while showSauceAni and showCandyAni fade a
// layer in or hide it. Both ways write the layer's visibility, so the later call decides what is
// seen.
constexpr const char* kLayout = "ui/Node_Donut.csb";
constexpr int kSauceType = 5;
constexpr int kCandyType = 6;

void showChoice(engine::Node* root, const char* name, int type, int choice) {
    engine::ui::ImageView* image = snack::findImageByName(root, name);
    if (!image) return;
    // The picture is set even when the layer ends up hidden; visibility depends on the number
    // alone, so choice 0 hides the layer and choice 3 shows it.
    snack::putDecorationPicture(image, snack::chosenDecoration(type, choice), 1);
    image->setVisible(choice >= 1);
}
}  // namespace

bool DonutItem::init() {
    if (!Widget::init()) return false;
    root_ = snack::loadViewLayout(this, kLayout);
    if (!root_) return false;
    for (const char* name : {"Img_Bing", "Img_Sauce", "Img_Candy"}) {
        if (auto* image = snack::findImageByName(root_, name))
            image->ignoreContentAdaptWithSize(true);
    }
    // Sauce and candy come later, at the station.
    for (const char* name : {"Img_Sauce", "Img_Candy"}) {
        if (engine::Node* layer = snack::findNodeByName(root_, name)) layer->setVisible(false);
    }
    // Both choices are still 0 here, so this keeps the two layers hidden until setItem or a fade.
    fresh();
    return true;
}

void DonutItem::setItem(const DonutData& data) {
    sauce_ = data.sauce;
    candy_ = data.candy;
    fresh();
}

void DonutItem::fresh() {
    showChoice(root_, "Img_Sauce", kSauceType, sauce_);
    showChoice(root_, "Img_Candy", kCandyType, candy_);
}

void DonutItem::showSauceAni(bool show) {
    showLayer("Img_Sauce", show, 0);
}

void DonutItem::showCandyAni(bool show) {
    showLayer("Img_Candy", show, kCandyWait);
}

void DonutItem::showLayer(const char* name, bool show, float wait) {
    engine::Node* layer = snack::findNodeByName(root_, name);
    if (!layer) return;
    // Opacity drops to 0 before the layer becomes visible, so the fade starts from nothing and no
    // full-strength frame shows first.
    layer->setOpacity(0);
    layer->setVisible(show);
    if (!show) return;
    // Started together, the sauce is fully in after 0.5 s and the candy after 0.1 + 0.5 = 0.6 s.
    if (wait > 0) {
        layer->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                                  engine::FadeIn::create(kFadeIn)));
    } else {
        layer->runAction(engine::FadeIn::create(kFadeIn));
    }
}
