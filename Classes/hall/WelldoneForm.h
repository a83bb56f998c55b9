// The well-done pop-up after a finished job: a trophy under a turning light, cheers, and a button
// that leads on to whatever the caller planned next.
#pragma once

#include <any>
#include <functional>

#include "frame/Form.h"

namespace engine {
class SkeletonAnimation;
}

class WelldoneForm : public Form {
public:
    static constexpr int kPopZ = 10;
    static constexpr int kMessageBoxTag = 101;
    static constexpr int kSoundFanfare = 56;
    static constexpr int kFirstCheer = 503, kCheers = 6;
    static constexpr float kCheerDelay = 0.5f;
    static constexpr float kButtonDelay = 1.0f;
    static constexpr float kTapLock = 0.5f, kCloseDelay = 0.3f;
    static constexpr float kLightTurn = 5.0f, kLightFadeIn = 2.0f;
    static constexpr int kCloseAd = 10;

    WelldoneForm() : Form(WINDOW_ID_WELLDONE) {}
    static WelldoneForm* createInst() { return makeForm<WelldoneForm>(); }
    bool init() override;
    void onEnter() override { Form::onEnter(); }
    void onExit() override { Form::onExit(); }
    // On the café scene's pop-up layer, in place of an open message box.
    void show();
    void closeForm(const std::any& object) override;

    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    [[nodiscard]] const std::function<void()>& getCallback() const { return callback_; }
    [[nodiscard]] engine::Node* getRootNode() const { return root_; }
    [[nodiscard]] engine::SkeletonAnimation* getSkeleton() const { return skeleton_; }
    [[nodiscard]] const char* typeName() const override { return "WelldoneForm"; }

private:
    void setUpTitle();
    void setUpCloseButton();
    void playCheers();
    void onClose();

    engine::Node* root_ = nullptr;
    engine::SkeletonAnimation* skeleton_ = nullptr;
    std::function<void()> callback_;
    bool closing_ = false;
};
