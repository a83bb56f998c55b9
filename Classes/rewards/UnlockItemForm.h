// The unlock screen of a locked decoration: its icon, name and price, and a buy button. Buying
// pays the price in coins (counted into the coins spent on unlocks), saves the decoration's
// permission for good and announces it with the reward pop-up; too few coins bring up the
// message box instead. Opened by the ingredient list.
#pragma once

#include "frame/Form.h"

struct Decoration;

class UnlockItemForm : public Form {
public:
    static constexpr const char* kLayout = "ui/UI_UnlockItem.csb";
    static constexpr int kPopZ = 10;
    static constexpr int kSoundOpen = 51, kSoundClose = 52;
    static constexpr int kTitleMessage = 23, kNoCoinsMessage = 3;
    static constexpr int kCenterLayout = 5;
    static constexpr float kBuyPopIn = 0.3f, kClosePopIn = 0.6f;
    static constexpr float kTapLock = 0.5f, kCloseDelay = 0.2f;
    static constexpr float kRewardIconScale = 1.5f;

    UnlockItemForm() : Form(WINDOW_ID_UNLOCK_ITEM) {}
    static UnlockItemForm* createInst() { return makeForm<UnlockItemForm>(); }
    bool init() override;
    void onEnter() override;
    // On the running scene's pop-up layer.
    void show();
    // Fills icon, price and name from the decoration.
    void updateUI();
    void closeForm(const std::any& object) override;

    // The ingredient list's item kind, the decoration type and its 1-based index.
    [[nodiscard]] int getItemType() const { return itemType_; }
    void setItemType(int kind) { itemType_ = kind; }
    [[nodiscard]] int getFType() const { return fType_; }
    void setFType(int type) { fType_ = type; }
    [[nodiscard]] int getFId() const { return fId_; }
    void setFId(int id) { fId_ = id; }
    [[nodiscard]] const Decoration* getDecoration() const { return decoration_; }
    [[nodiscard]] engine::Node* getRootNode() const { return root_; }
    [[nodiscard]] const char* typeName() const override { return "UnlockItemForm"; }

private:
    void setUpButton(const char* name, void (UnlockItemForm::*action)());
    void onBuy();
    void onClose();
    void completeUnlock();

    int itemType_ = 0;
    int fType_ = 0;
    int fId_ = 0;
    engine::Node* root_ = nullptr;
    const Decoration* decoration_ = nullptr;  // owned by the catalogue
    bool bought_ = false;
    bool closing_ = false;
};
