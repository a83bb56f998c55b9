// The base of the small pop-ups opened from the menu bar (settings, about, the rating
// invitation, the photo screen and the album): one layout on the running scene's pop-up layer,
// its content centred, opened with the pop-up's scale-in and closed once with its pop-out.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "frame/Form.h"

class SidePopupForm : public Form {
public:
    static constexpr int kPopZ = 10;
    static constexpr float kTapLock = 0.5f, kCloseDelay = 0.2f;

    SidePopupForm(WINDOW_ID id, std::string layout, std::string content = "Panel_Center");
    bool init() override;
    // On the running scene's pop-up layer.
    void show();
    void closeForm(const std::any& object) override;
    [[nodiscard]] bool isClosing() const { return closing_; }
    [[nodiscard]] engine::Node* getRootNode() const { return root_; }

protected:
    // Builds the form once its layout is loaded; false fails init. Runs before the scale-in.
    virtual bool build() = 0;
    // Whether the layout loads in init (the photo screen waits until it enters the stage).
    virtual bool buildsOnInit() const { return true; }
    // Loads and builds: the photo screen calls it when it enters.
    bool loadLayout();
    [[nodiscard]] engine::ui::Widget* part(const std::string& name) const;
    // The small screens' button: squash and sound 50 on press; on release disabled for half a
    // second, `atRelease` at once and `action` after `delay`.
    void onButton(engine::ui::Widget* button, float delay, std::function<void()> action,
                  std::function<void()> atRelease = {});
    // Called once when the form starts closing.
    virtual void onClosing() {}

private:
    std::string layout_;
    std::string content_;
    engine::Node* root_ = nullptr;
    bool closing_ = false;
};
