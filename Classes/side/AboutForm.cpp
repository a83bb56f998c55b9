// About: the close button and three pictures that bounce under the finger and do nothing more.
#include "side/AboutForm.h"

#include <string>

#include "Entity/MessageList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {
constexpr int kVersionMessage = 135;
}  // namespace

bool AboutForm::build() {
    // The layout's "Version 0.1.0", its word in the device's language.
    if (auto* version = dynamic_cast<engine::ui::Text*>(part("Txt_Version"))) {
        const std::string draft = version->getString();
        const size_t number = draft.rfind(' ');
        version->setString(MessageList::textOf(kVersionMessage) +
                           (number == std::string::npos ? std::string() : draft.substr(number)));
    }
    onButton(part("Btn_Close"), kCloseDelay, [this] { closeForm({}); });
    for (int i = 1; i <= kImages; ++i) {
        engine::ui::Widget* image = part("Img_About" + std::to_string(i));
        if (!image) continue;
        image->setTouchEnabled(true);
        onButton(image, 0.0f, {});
    }
    return true;
}
