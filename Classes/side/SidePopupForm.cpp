// The small pop-ups' shared opening, buttons and close.
#include "side/SidePopupForm.h"

#include "bridge/SoundManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/Director.h"
#include "engine/ui/Widget.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/LayoutTexts.h"

using engine::ui::Widget;
using TouchType = engine::ui::Widget::TouchEventType;

// Carries a small pop-up from loading to closing. init loads the layout at once or leaves that to
// the subclass; loadLayout centres the content, lets build fill it and only then starts the
// scale-in. root_ stays null until the layout has loaded, so part returns null before that.
// closing_ is set by the first close and not cleared here, which keeps the closing steps to one
// run.
SidePopupForm::SidePopupForm(WINDOW_ID id, std::string layout, std::string content)
    : Form(id), layout_(std::move(layout)), content_(std::move(content)) {}

bool SidePopupForm::init() {
    if (!Form::init()) return false;
    return !buildsOnInit() || loadLayout();
}

bool SidePopupForm::loadLayout() {
    if (root_) return true;
    root_ = engine::LayoutReader::createNode(layout_);
    if (!root_) return false;
    snack::applyLayoutTexts(layout_, root_);
    addChild(root_);
    GTools::layoutCenter(part(content_));
    if (!build()) return false;
    showFormAction(root_, "Panel_Game", content_, 1.0f);
    return true;
}

void SidePopupForm::show() {
    showOverRunningScene(kPopZ);
}

void SidePopupForm::closeForm(const std::any& object) {
    Form::closeForm(object);
    if (closing_) return;
    closing_ = true;
    // The subclass hears of the close before the form can be removed from its parent below.
    onClosing();
    // With no layout or no content widget there is nothing to animate, so the form leaves the
    // scene directly.
    if (!root_ || !part(content_)) {
        removeFromParent();
        return;
    }
    closeFormAction(root_, true, "Panel_Game", content_);
}

Widget* SidePopupForm::part(const std::string& name) const {
    return root_ ? getChildWidgetByName(root_, name) : nullptr;
}

void SidePopupForm::onButton(Widget* button, float delay, std::function<void()> action,
                             std::function<void()> atRelease) {
    if (!button) return;
    button->addTouchEventListener(
        [this, button, delay, action, atRelease](engine::Ref*, TouchType type) {
            if (type == TouchType::BEGAN) {
                ButtonAction(button);
                SoundManage::instance()->playSound(RES_SOUND_BUTTON);
            } else if (type == TouchType::ENDED) {
                // The lock of 0.5 s outlasts the close delay of 0.2 s, so a second tap cannot
                // queue another close while the first one is waiting.
                delayEnableWidget(button, kTapLock);
                if (atRelease) atRelease();
                if (action) delayExecute(this, delay, action);
            }
        });
}
