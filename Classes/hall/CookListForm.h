// The order list: a copy of the seated customer with a bubble showing the snack it wants, and
// the snack carousel. OK writes the chosen snack into the current job and calls the completion
// callback (the hall opens that snack's first station); choosing the wanted snack shows the flag
// and earns the customer's third star.
#pragma once

#include <functional>

#include "frame/Form.h"
#include "hall/CookListCustomer.h"

namespace engine::ui {
class ImageView;
}
class RotateMenu;

class CookListForm : public Form {
public:
    CookListForm() : Form(WINDOW_ID_COOK_LIST) {}
    ~CookListForm() override;
    static CookListForm* createInst() { return makeForm<CookListForm>(); }
    // Where the order list reads the customer from; the current job's customer by default.
    static void setCustomerSource(CookListCustomerSource source);

    bool init() override;
    void refresh(const std::any& object) override { (void)object; }
    void closeForm(const std::any& object) override;
    // Onto the café scene as a pop-up at z 10 (onto the running scene when that is not the café).
    void show();
    void updateSelInfo();

    [[nodiscard]] const std::function<void()>& getCallback() const { return callback_; }
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    [[nodiscard]] RotateMenu* getRotateMenu() const { return menu_; }
    [[nodiscard]] const char* typeName() const override { return "CookListForm"; }

private:
    void buildRoleInfo();
    void buildArrows();
    void buildButtons();
    void buildItems();
    void onOk();
    void closeWithCallback(bool callCallback);

    engine::Node* root_ = nullptr;
    RotateMenu* menu_ = nullptr;
    engine::ui::ImageView* selIcon_ = nullptr;
    engine::ui::ImageView* targetIcon_ = nullptr;
    engine::ui::ImageView* flag_ = nullptr;
    CookListCustomer customer_;
    std::function<void()> callback_;
    bool closing_ = false;
};
