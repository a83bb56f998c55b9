#include "frame/AlertDialog.h"

#include "Entity/MessageList.h"
#include "bridge/SoundManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/Director.h"
#include "engine/ui/Text.h"
#include "frame/GTools.h"
#include "frame/LayoutTexts.h"

using engine::ui::Widget;

namespace {
constexpr const char* kLayout = "ui/UI_MessageBox.csb";
constexpr int kDialogZ = 10;
constexpr float kButtonLock = 0.5f;

// The vertical position is set after centring so that it has the last word: in a window 1000 high
// the panel goes to 600.
void raiseToThreeFifths(engine::Node* panel, const engine::Size& window) {
    if (!panel) return;
    GTools::layoutCenter(panel);
    panel->setPositionY(window.height * 3 / 5);
}
}  // namespace

AlertDialog* AlertDialog::createDialog(int messageId, bool confirmButtons, Callback callback) {
    AlertDialog* dialog = makeForm<AlertDialog>();
    if (!dialog) return nullptr;
    dialog->messageId_ = messageId;
    dialog->confirmButtons_ = confirmButtons;
    dialog->callback_ = std::move(callback);
    return dialog;
}

void AlertDialog::show() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // With no running scene the dialog is not added anywhere and nothing is shown.
    if (scene) scene->addChild(this, kDialogZ, kTag);
}

void AlertDialog::onEnter() {
    Form::onEnter();
    // A node can enter more than once; the test keeps a second entry from building another layout
    // on top of the first.
    if (!root_) buildLayout();
}

void AlertDialog::buildLayout() {
    root_ = engine::LayoutReader::createNode(kLayout);
    if (!root_) return;
    snack::applyLayoutTexts(kLayout, root_);
    addChild(root_);
    const engine::Size window = getWindowSize();
    Widget* dialog = getChildWidgetByName(root_, "Panel_Dialog");
    raiseToThreeFifths(dialog, window);
    Widget* video = getChildWidgetByName(root_, "Panel_Video");
    raiseToThreeFifths(video, window);
    if (dialog) dialog->setVisible(true);
    if (video) video->setVisible(false);
    const Message* message = MessageList::getInstance()->getMessageByID(messageId_);
    if (auto* label = findWidget<engine::ui::Text>(dialog, "Label_Content")) {
        label->setString(message ? message->getMessageText() : std::string());
    }
    for (const char* name : {"Btn_Yes", "Btn_No", "Btn_OK"}) {
        Widget* button = getChildWidgetByName(root_, name);
        if (!button) continue;
        button->setTouchEnabled(true);
        button->addTouchEventListener([this, button](engine::Ref*, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::ENDED) onButton(button);
        });
    }
    if (Widget* cross = getChildWidgetByName(root_, "Btn_Close")) {
        cross->addTouchEventListener([this](engine::Ref*, Widget::TouchEventType type) {
            if (type != Widget::TouchEventType::ENDED) return;
            SoundManage::instance()->playSound(RES_SOUND_BUTTON);
            close(false);
        });
    }
    const bool confirm = confirmButtons_;
    for (const auto& [name, shown] : {std::pair{"Btn_Yes", confirm},
                                      {"Btn_No", confirm},
                                      {"Btn_OK", !confirm},
                                      {"Btn_Close", !confirm}}) {
        if (Widget* w = getChildWidgetByName(root_, name)) w->setVisible(shown);
    }
    showFormAction(root_, "Panel_Game", "Panel_Dialog", 1.0f);
}

void AlertDialog::onButton(Widget* button) {
    SoundManage::instance()->playSound(RES_SOUND_BUTTON);
    answer_ = button->getTag();
    close(true);
    delayEnableWidget(button, kButtonLock);
}

// Reports answer_ as it stands, which is AlertDialog_No if no button was released.
void AlertDialog::closeForm(const std::any&) {
    close(true);
}

void AlertDialog::close(bool answerCaller) {
    // The first answer wins: a second tap during the close animation is not another answer.
    if (closing_ || !root_) return;
    // Set before the animation starts and never cleared, so one dialog closes only once.
    closing_ = true;
    closeFormAction(root_, true, "Panel_Game", "Panel_Dialog", [this, answerCaller](engine::Node*) {
        // The callback may be empty, and calling an empty std::function throws.
        if (answerCaller && callback_) callback_(answer_);
    });
}
