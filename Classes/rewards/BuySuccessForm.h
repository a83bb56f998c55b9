// The reward pop-up: the reward's icon turning in a ray of light, a title and, for coins, the
// amount. A tap closes it (coin rewards only after a second, so a quick tap does not skip the
// news); the creator's callback runs once it has closed.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"
#include "frame/Form.h"

class BuySuccessForm : public Form {
public:
    using CloseCallback = std::function<void(BuySuccessForm*)>;
    static constexpr int kPopZ = 10;
    static constexpr float kCoinTouchLock = 1.0f;
    static constexpr float kLightTurn = 3.0f;  // seconds a turn
    static constexpr int kSound = 71;
    static constexpr int kCueMessage = 40;  // "Tap to continue"

    BuySuccessForm(std::string icon, engine::ui::TextureResType resType, float iconScale,
                   CloseCallback callback, int number);
    static BuySuccessForm* create(const std::string& icon, engine::ui::TextureResType resType,
                                  float iconScale, CloseCallback callback, int number);
    bool init() override;
    // On the running scene's pop-up layer.
    void show();

    [[nodiscard]] int getNumber() const { return number_; }
    void setNumber(int number) { number_ = number; }
    [[nodiscard]] bool getIsTouch() const { return touchable_; }
    void setIsTouch(bool touchable) { touchable_ = touchable; }
    [[nodiscard]] engine::Node* getRootNode() const { return root_; }
    [[nodiscard]] const char* typeName() const override { return "BuySuccessForm"; }

private:
    void showTitles();
    void showIcon();
    void onTap();
    // The "tap to continue" cue, shown once a tap closes the pop-up.
    void addCue();
    void becomeTouchable();

    std::string icon_;
    engine::ui::TextureResType resType_;  // kept; the icon is always a file
    float iconScale_;
    CloseCallback callback_;
    int number_;
    bool touchable_ = false;
    bool closing_ = false;
    engine::Node* root_ = nullptr;
    engine::Node* cue_ = nullptr;
};
