// The base of every screen and pop-up: a full-window layer with a window identity, the back-key
// handling, and the shared animations and delays the screens build on.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/Scene.h"
#include "frame/WindowId.h"

namespace engine {
class EventListenerKeyboard;
enum class KeyCode;
class Event;
namespace ui {
class ImageView;
class Widget;
}  // namespace ui
}  // namespace engine

class Form : public engine::Layer {
public:
    explicit Form(WINDOW_ID id);
    ~Form() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

    [[nodiscard]] WINDOW_ID getWindowID() const { return windowId_; }
    [[nodiscard]] engine::Size getWindowSize() const { return windowSize_; }

    [[nodiscard]] virtual Form* getOwnerForm() const { return owner_; }
    virtual void setOwnerForm(Form* owner) { owner_ = owner; }
    [[nodiscard]] virtual bool getIsFinishOperation() const { return finishOperation_; }
    virtual void setIsFinishOperation(bool done) { finishOperation_ = done; }
    // The node a photo captures; none by default.
    [[nodiscard]] virtual engine::Node* getPictureRender() { return nullptr; }
    // Redraw from the saved state (listener of "ENotify_Refresh").
    virtual void refresh(const std::any& object) { (void)object; }
    // Close this pop-up.
    virtual void closeForm(const std::any& object) { (void)object; }
    virtual void refreshTips(const std::any& object) { (void)object; }

    void setSubWindowCallback(std::function<void(bool)> callback) {
        subWindowCallback_ = std::move(callback);
    }
    [[nodiscard]] const std::function<void(bool)>& getSubWindowCallback() const {
        return subWindowCallback_;
    }

    // --- shared animations ---
    // Squash and stretch on press, then the callback.
    void ButtonAction(engine::Node* node, std::function<void()> callback = {});
    void RepeatButtonAction(engine::Node* node);
    void ButtonBreathAction(engine::Node* node);
    void delayShowNode(engine::Node* node, float delay, int speed, bool breath);
    void showFormAction(engine::Node* root, const std::string& panelName,
                        const std::string& contentName, float finalScale);
    void closeFormAction(engine::Node* root, bool removeSelf, const std::string& panelName,
                         const std::string& contentName,
                         std::function<void(engine::Node*)> callback = {});
    // The closing pop of a pop-up's content (0.8, 1.05, gone), then `then`; removes nothing.
    static void playCloseAnimation(engine::Node* content, std::function<void()> then);

    // --- delays (actions on the node, so removing it cancels them) ---
    void delayExecute(engine::Node* node, float delay, std::function<void()> function);
    void delayExecuteWithNode(engine::Node* node, float delay,
                              std::function<void(engine::Node*)> function);
    void delayEnableWidget(engine::ui::Widget* widget, float delay);
    // A delay that leaves the node's touch alone; removing the node cancels it.
    static void runAfter(engine::Node* node, float delay, std::function<void()> function);

    // --- the mini-games ---
    // Enters the mini-game package over the café: installs its hooks and its result (a win
    // pays 50 coins with the reward pop-up), silences the café and pushes the package's
    // scene. `done` runs 0.1 s after the package is left. Defined beside the reward pop-up it
    // shows (rewards/FormMiniGame.cpp).
    void playMiniGame(bool adOnLeave, std::function<void()> done);

    // --- dragged widgets go home ---
    static void setHomePosition(engine::Node* node);
    static engine::Vec2 getHomePosition(const engine::Node* node);
    void restoreWidgetPosition(engine::Node* node, float duration);
    void restoreAndDisableWidget(engine::ui::Widget* widget, float duration, float unused = 0);

    // --- lookups, effects and visibility ---
    // A particle effect that removes itself when it has played out.
    void addParticleOnNode(const std::string& plist, engine::Node* node, engine::Vec2 position,
                           int z);
    static void hideWidgetItem(engine::Node* node);
    static void showWidgetItem(engine::Node* node);
    static void hideSubWidgetByName(engine::Node* root, const std::string& name);
    static void showSubWidgetByName(engine::Node* root, const std::string& name);
    static void hideSubNodeByName(engine::Node* root, const std::string& name);
    static void showSubNodeByName(engine::Node* root, const std::string& name);
    static engine::ui::Widget* getChildWidgetByName(engine::Node* root, const std::string& name);
    // The widget of that name below `root` when it is a T (an image view, a text), else null.
    template <class T>
    static T* findWidget(engine::Node* root, const std::string& name) {
        return dynamic_cast<T*>(getChildWidgetByName(root, name));
    }
    // Puts this pop-up over the running scene at `z`: on the café's pop-up layer while the café
    // runs, else on the scene itself; nothing when no scene runs.
    void showOverRunningScene(int z);
    // The text of the label of that name below `root`, when there is one.
    static void setChildText(engine::Node* root, const std::string& name, const std::string& text);
    // `widget` as an image view that takes its picture's own size when the picture changes (a
    // bag that empties, an icon of any size); null when it is not an image view.
    static engine::ui::ImageView* ownSizeImage(engine::ui::Widget* widget);

    [[nodiscard]] const char* typeName() const override { return "Form"; }

protected:
    // NavMenuForm and UIGuideForm hear no back key.
    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }

private:
    WINDOW_ID windowId_;
    engine::Size windowSize_;
    bool backKeyEnabled_ = true;
    engine::RefPtr<engine::EventListenerKeyboard> backKeyListener_;
    Form* owner_ = nullptr;
    std::function<void(bool)> subWindowCallback_;
    bool finishOperation_ = false;
};

// The usual createInst(): construct, init, autorelease; null when init fails.
template <class T, class... Args>
T* makeForm(Args&&... args) {
    T* form = new T(std::forward<Args>(args)...);
    if (!form->init()) {
        delete form;
        return nullptr;
    }
    form->autorelease();
    return form;
}
