// The window cleaning (window 8), the daily task of odd days: the watering can wets four spots,
// the squeegee wipes them and rubs the grime off the glass, the brush scrubs four stubborn
// stains; then the well-done pop-up, the hall, and "ENotify_FinishPrepareWindowClean".
#pragma once

#include <array>
#include <vector>

#include "engine/ui/Widget.h"
#include "frame/Form.h"
#include "frame/ToolDrag.h"
#include "hall/CleanWindowDirt.h"

class UIGuideForm;

class CleanWindowForm : public Form {
public:
    // Counters a spot starts a step with: moves of the tool over it until it is done.
    static constexpr int kWetMoves = 20;
    static constexpr int kWipeMoves = 10;
    static constexpr int kScrubMoves = 10;
    static constexpr float kGuideDelay = snack::GuideSchedule::kDelay;

    CleanWindowForm() : Form(WINDOW_ID_CLEAN_WINDOW), guide_(this, "CleanWindowForm::guide") {}
    ~CleanWindowForm() override;
    static CleanWindowForm* createInst() { return makeForm<CleanWindowForm>(); }

    bool init() override;
    void createUI();
    void playStep1();
    void playStep2();
    void playStep3();
    void onTouchItem1Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchItem2Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchItem3Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Every spot of the step is done.
    [[nodiscard]] bool checkIsDirtyClean() const;
    // Fewer than a tenth of the dirt layer's pixels are left.
    [[nodiscard]] bool checkCleanDirty() const { return dirt_.isClean(); }
    void showGuide();
    void cancelGuide();
    void onScheduleGuide(float dt);
    void showGameOver();

    [[nodiscard]] int getStep() const { return step_; }
    // The spots of the step on, and the moves of its tool each still needs (0 when done).
    [[nodiscard]] std::vector<engine::ui::Widget*> getSpots() const;
    [[nodiscard]] int getMovesLeft(const engine::ui::Widget* spot) const;
    [[nodiscard]] engine::RenderTexture* getDirtTexture() const { return dirt_.texture(); }
    // The can (1), the squeegee (2) or the brush (3).
    [[nodiscard]] engine::ui::Widget* getTool(int step) const;
    [[nodiscard]] engine::Node* getRoot() const { return root_; }
    [[nodiscard]] const char* typeName() const override { return "CleanWindowForm"; }

private:
    struct Tool {
        engine::ui::Widget* widget = nullptr;
        engine::Node* shadow = nullptr;
        int sound = 0;
    };
    void placeWindow();
    void placeTools();
    void listenToTools();
    void placeCan();
    void startStep(int step, const char* spotName, int counter);
    Tool& tool(int step) { return tools_[static_cast<size_t>(step - 1)]; }
    bool toolTouchStarts(int step, engine::ui::Widget::TouchEventType type);
    void grabTool(int step);
    void followFinger(int step);
    void releaseTool(int step, bool ended);
    void wetSpots();
    void wipeSpots();
    void scrubSpots();
    void finishStep(int step, int particleZ);
    void finishWatering();
    void finishWiping();
    void finishScrubbing();
    // The hand sweeps from the squeegee over the grime left on the glass.
    void showSweepGuide(UIGuideForm& guide, engine::Vec2 tool) const;
    [[nodiscard]] engine::Vec2 windowCentre() const;
    void twinkleOverGlass(int z);

    int step_ = 0;
    bool stepFinished_ = false;
    int heldSound_ = 0;  // the looping sound of the tool in the player's hand, if any
    struct Spot {
        engine::ui::Widget* widget;  // a child of "Panel_Dirty"
        int movesLeft;
    };
    std::vector<Spot> spots_;
    snack::CleanWindowDirt dirt_;
    snack::GuideSchedule guide_;
    std::array<Tool, 3> tools_{};
    engine::Node* root_ = nullptr;
    engine::Node* panelDirty_ = nullptr;
    engine::Node* panelTools_ = nullptr;
    engine::Node* canBlock_ = nullptr;
    engine::Node* canShower_ = nullptr;
};
