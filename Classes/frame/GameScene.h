// The one scene of the café: the hall (kept alive while hidden), the window-cleaning screen or a
// station step as its content form, the guide overlay above it and the menu bar on top. Every
// content form but the hall is preceded by the 1.3 s loading screen.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "frame/WindowId.h"

class Form;
class GameMenu;

class GameScene : public engine::Scene {
public:
    static GameScene* create();
    static engine::Scene* scene() { return create(); }
    // The café scene if it is the running one.
    static GameScene* running();

    ~GameScene() override;
    bool init() override;

    void showWinForm(int id);
    void finishLoading();
    void addPopLayer(engine::Node* node, int z);

    [[nodiscard]] GameMenu* getNavForm() const { return menuForm_; }
    [[nodiscard]] Form* getGuideForm() const { return guideForm_; }
    [[nodiscard]] Form* getHallForm() const { return hallForm_.get(); }
    [[nodiscard]] Form* getContentForm() const { return contentForm_; }
    [[nodiscard]] int getCurrentForm() const { return currentWindow_; }
    void setCurrentForm(int id) { currentWindow_ = id; }

    [[nodiscard]] const char* typeName() const override { return "GameScene"; }

private:
    void removeContentForm();
    void showContent(Form* form);

    int currentWindow_ = WINDOW_ID_NONE;
    engine::RefPtr<Form> hallForm_;  // kept for the scene's life, also while hidden
    Form* contentForm_ = nullptr;    // a child at z 1, or null
    Form* guideForm_ = nullptr;
    GameMenu* menuForm_ = nullptr;
};
