// The rating invitation's light, its two buttons and the store call.
#include "side/RateRewardForm.h"

#include "bridge/QuillSDK.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/Timeline.h"
#include "engine/ui/Widget.h"

namespace {
constexpr const char* kLayout = "ui/UI_Reward_Rate.csb";
}

bool RateRewardForm::build() {
    // The layout's timeline turns "Img_Light" of "Panel_Center".
    if (part("Img_Light")) {
        if (engine::ActionTimeline* timeline = engine::LayoutReader::createTimeline(kLayout)) {
            getRootNode()->runAction(timeline);
            timeline->play("animation0", true);
        }
    }
    onButton(
        part("Btn_Rate"), kCloseDelay, [this] { closeForm({}); },
        [] { QuillSDK::instance()->comment(); });
    if (engine::ui::Widget* later = part("Btn_Recuse")) {
        delayShowNode(later, kDeclinePopIn, FORM_SHOW_SPEED_NORMAL, false);
        onButton(later, kCloseDelay, [this] { closeForm({}); });
    }
    return true;
}
