#include "stations/OvenDoor.h"

#include <utility>

#include "bridge/SoundManage.h"
#include "engine/ui/Widget.h"
#include "frame/Form.h"

namespace snack::oven {

void showOpen(engine::Node* oven) {
    Form::showSubWidgetByName(oven, "Img_Part5");
    Form::hideSubWidgetByName(oven, "Img_Part9");
    Form::hideSubWidgetByName(oven, "Img_Part10");
    Form::hideSubWidgetByName(oven, "Img_Part8");
}

void shutDoor(engine::Node* owner, engine::Node* oven, engine::ui::Widget* ovenSwitch,
              std::function<void()> afterChime) {
    Form::hideSubWidgetByName(oven, "Img_Part5");
    Form::showSubWidgetByName(oven, "Img_Part9");
    if (ovenSwitch) ovenSwitch->setTouchEnabled(true);
    SoundManage::instance()->playSound(RES_SOUND_OVEN_DOOR);
    Form::runAfter(owner, kChimeDelay, [afterChime = std::move(afterChime)] {
        SoundManage::instance()->playSound(RES_SOUND_ITEM_DONE);
        if (afterChime) afterChime();
    });
}

void switchOn(engine::Node* oven, engine::ui::Widget* ovenSwitch) {
    SoundManage::instance()->playSound(RES_SOUND_SWITCH);
    Form::showSubWidgetByName(oven, "Img_Part8");
    if (ovenSwitch) ovenSwitch->setTouchEnabled(false);
    Form::showSubWidgetByName(oven, "Img_Part10");
}

void switchOff(engine::Node* oven) {
    Form::hideSubWidgetByName(oven, "Img_Part8");
    Form::hideSubWidgetByName(oven, "Img_Part10");
}

}  // namespace snack::oven
