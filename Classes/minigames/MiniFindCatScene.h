// Find the cat (game 1, target 20): a shell game. The cat hides under one of two to four boxes,
// the boxes swap places, and the player taps the box that hides it. A right guess earns the
// round's stars and a harder round; the first wrong guess ends the game. No time limit.
#pragma once

#include <array>
#include <vector>

#include "minigames/Box.h"
#include "minigames/MiniBaseLayer.h"

namespace engine {
class LayerColor;
class Scene;
}  // namespace engine

// One row of the round table.
struct CatLevelData {
    int level;
    int boxes;
    int swaps;
    float swapTime;
    int stars;
};

inline constexpr int _levelDataCounts = 30;
// The row of a round: rounds past the table's end keep its last row.
[[nodiscard]] const CatLevelData& catLevelData(int round);

class MiniFindCatScene : public MiniBaseLayer {
public:
    static constexpr int kPhaseWait = 1, kPhasePick = 2;
    static constexpr float kSwapStartDelay = 2.0f;
    static constexpr float kNextDelay = 2.0f;

    static engine::Scene* createScene();
    static MiniFindCatScene* create();
    MiniFindCatScene();
    bool init() override;
    void restartGame() override;
    void refresh() override;
    [[nodiscard]] const char* typeName() const override { return "MiniFindCatScene"; }

    void createBoxWave();
    void randomSwapeBox();

    [[nodiscard]] int getRound() const { return round_; }
    [[nodiscard]] int getSwapsDone() const { return swapsDone_; }
    [[nodiscard]] int getCatStartSlot() const { return catSlot_; }
    [[nodiscard]] bool isFound() const { return found_; }
    [[nodiscard]] engine::LayerColor* getBoxContainer() const { return container_; }
    // The boxes of the round; the box on a slot, or null.
    [[nodiscard]] std::vector<Box*> getBoxes() const;
    [[nodiscard]] Box* boxOnSlot(int slot) const;
    // A slot's point in the window (the container is scaled about the window's middle).
    [[nodiscard]] engine::Vec2 slotInWindow(int slot) const;

protected:
    bool onTouchStart(engine::Touch* touch) override;
    void buildUi();
    void startGame();
    void showDecoration();
    void setSlots(int boxes);
    void swapOnce(Box* from, Box* to, int a, int b);
    void pick(Box* box);
    void showStars(Box* box);
    void after(float delay, std::function<void()> then);

    engine::ui::Widget* roundLabel_ = nullptr;
    engine::ui::Widget* scoreLabel_ = nullptr;
    int round_ = 1;
    int boxes_ = 2;
    int swaps_ = 1;
    float swapTime_ = 0.75f;
    int swapsDone_ = 0;
    int catSlot_ = 0;
    bool found_ = false;
    engine::LayerColor* container_ = nullptr;
    std::array<engine::Vec2, 4> points_{};
};
