// About: the close button and three pictures that bounce under the finger and do nothing more.
#include "side/AboutForm.h"

#include <string>

#include "engine/ui/Widget.h"

bool AboutForm::build() {
    onButton(part("Btn_Close"), kCloseDelay, [this] { closeForm({}); });
    for (int i = 1; i <= kImages; ++i) {
        engine::ui::Widget* image = part("Img_About" + std::to_string(i));
        if (!image) continue;
        image->setTouchEnabled(true);
        onButton(image, 0.0f, {});
    }
    return true;
}
