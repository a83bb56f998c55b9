// The game's modal message box: one text of the message table with Yes/No or OK and a close
// cross. The caller hears the answer (the tag of the released button) once the box has closed.
#pragma once

#include <functional>

#include "frame/Form.h"

// The answers are the button tags of the layout: Yes 0, No 1, OK 2.
enum AlertDialogButtonEnum { AlertDialog_Yes = 0, AlertDialog_No = 1, AlertDialog_OK = 2 };

class AlertDialog : public Form {
public:
    using Callback = std::function<void(int answer)>;
    static constexpr int kTag = 101;

    AlertDialog() : Form(WINDOW_ID_ALERT) {}
    static AlertDialog* createDialog(int messageId, bool confirmButtons, Callback callback);
    // On top of the running scene; the layout is built as it enters.
    void show();
    void onEnter() override;
    void closeForm(const std::any& object) override;

    [[nodiscard]] int getMsgID() const { return messageId_; }
    void setMsgID(int id) { messageId_ = id; }
    [[nodiscard]] bool getIsConfirmButton() const { return confirmButtons_; }
    void setIsConfirmButton(bool confirm) { confirmButtons_ = confirm; }
    [[nodiscard]] const Callback& getCallback() const { return callback_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    [[nodiscard]] int getDialogMode() const { return dialogMode_; }
    void setDialogMode(int mode) { dialogMode_ = mode; }
    [[nodiscard]] int getDialogType() const { return dialogType_; }
    void setDialogType(int type) { dialogType_ = type; }
    [[nodiscard]] bool getIsAutoHideBanner() const { return autoHideBanner_; }
    void setIsAutoHideBanner(bool hide) { autoHideBanner_ = hide; }
    [[nodiscard]] const char* typeName() const override { return "AlertDialog"; }

private:
    void buildLayout();
    void onButton(engine::ui::Widget* button);
    void close(bool answerCaller);

    int messageId_ = 0;
    bool confirmButtons_ = false;
    Callback callback_;
    int answer_ = AlertDialog_No;
    int dialogMode_ = 0;
    int dialogType_ = 0;
    bool autoHideBanner_ = false;
    engine::Node* root_ = nullptr;
    bool closing_ = false;
};
