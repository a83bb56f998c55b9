// One entry of a station's ingredient list: a decoration's icon on its tile, the selection
// frame, and a coin-lock or video-lock mark while the decoration is still locked. A tap (a
// finger that moved at most 3 points) on an unlocked entry calls the station back; on a locked
// one it starts the unlocking video or opens the unlock screen instead.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

class Form;
struct Decoration;

// The list's and the items' kind: 1 the vertical list at the right edge, 2 the horizontal
// list of the donut station.
enum EItemType { EItemType_Vertical = 1, EItemType_Horizontal = 2 };

class FQListItem : public engine::ui::Widget {
public:
    using Callback = std::function<void(FQListItem*)>;
    // A finger that moved further than this between down and up scrolled the list instead.
    static constexpr float kTapSlop = 3;
    static constexpr int kUnlockVideoAd = 22;
    static constexpr const char* kLayout = "ui/Node_Item.csb";
    static constexpr const char* kDonutFrame = "imgs/snacks/donut/anniu_xuanzhogn.png";

    static FQListItem* create(int kind, int type, int id, Callback callback);

    [[nodiscard]] virtual int getItemType() const { return itemType_; }
    virtual void setItemType(int kind) { itemType_ = kind; }
    [[nodiscard]] virtual int getFType() const { return fType_; }
    virtual void setFType(int type) { fType_ = type; }
    [[nodiscard]] virtual int getFId() const { return fId_; }
    virtual void setFId(int id) { fId_ = id; }
    [[nodiscard]] virtual bool getIsSelected() const { return isSelected_; }
    virtual void setIsSelected(bool selected) { isSelected_ = selected; }
    [[nodiscard]] virtual bool getIsClick() const { return isClick_; }
    virtual void setIsClick(bool click) { isClick_ = click; }
    [[nodiscard]] virtual Form* getParentForm() const { return parentForm_; }
    virtual void setParentForm(Form* form) { parentForm_ = form; }
    [[nodiscard]] virtual const Callback& getCallback() const { return callback_; }
    virtual void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual bool initWithFile(int kind, int type, int id, Callback callback);

    // Reloads the icon and the lock marks from the decoration and its permission.
    void fresh(engine::Ref* object = nullptr);
    // Shows the selection frame exactly when selected.
    void setSingleSelected(bool selected);

    void onTouchItemCallBack(engine::Ref* sender, TouchEventType type);
    void onClickedItemCallBack();

    // The background tile, which takes the touches.
    [[nodiscard]] engine::ui::Widget* getBackground() const { return background_; }
    [[nodiscard]] const char* typeName() const override { return "FQListItem"; }

private:
    // The decoration's lock kind (0 free, 1 video, 2 coins) and permission key.
    struct Lock {
        int kind = 0;
        std::string key;
    };
    [[nodiscard]] const Decoration* decoration() const;
    [[nodiscard]] Lock lock() const;
    void showLockMarks(bool coin, bool video);
    void openUnlockForm();
    void playUnlockVideo(const std::string& key);
    void callBack();

    int itemType_ = 0;
    int fType_ = 0;
    int fId_ = 0;
    Callback callback_;
    bool isSelected_ = false;
    bool isClick_ = false;
    Form* parentForm_ = nullptr;  // the station, which outlives its list
    engine::Node* node_ = nullptr;
    engine::ui::Widget* background_ = nullptr;
    engine::ui::Widget* singleSel_ = nullptr;
    engine::ui::Widget* itemBg_ = nullptr;
    engine::ui::Widget* icon_ = nullptr;
    engine::ui::Widget* selected_ = nullptr;
    engine::ui::Widget* coinLock_ = nullptr;
    engine::ui::Widget* videoLock_ = nullptr;
    engine::Vec2 touchBegan_;
    bool touchArmed_ = false;  // the finger went down while taps were accepted
};
