// The night between two café days: the sleeping café fades in out of the dark and back, then a
// new day's game scene fades in.
#pragma once

#include "engine/core/Scene.h"
#include "frame/Form.h"

namespace engine {
class SkeletonAnimation;
}

class NightSceneForm : public Form {
public:
    static constexpr int kSound = 60;
    static constexpr float kFadeToDay = 1.0f;

    NightSceneForm() : Form(WINDOW_ID_NIGHT) {}
    static NightSceneForm* createInst() { return makeForm<NightSceneForm>(); }
    bool init() override;
    void onExit() override { Form::onExit(); }

    [[nodiscard]] engine::Node* getRootNode() const { return root_; }
    [[nodiscard]] engine::SkeletonAnimation* getSkeleton() const { return skeleton_; }
    [[nodiscard]] const char* typeName() const override { return "NightSceneForm"; }

private:
    void addSkeleton();
    void startNewDay();

    engine::Node* root_ = nullptr;
    engine::SkeletonAnimation* skeleton_ = nullptr;
    int completions_ = 0;
    bool leaving_ = false;
};

// The scene of the night: one NightSceneForm.
class NightScene : public engine::Scene {
public:
    static engine::Scene* scene();
    // The day's pictures are let go once the night is over.
    ~NightScene() override;
    [[nodiscard]] const char* typeName() const override { return "NightScene"; }
};
