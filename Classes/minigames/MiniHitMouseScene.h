// Hit the mouse (game 0, target 40): mice run along four rows from the left edge towards
// their house on the right; a tap on a row brings the hammer down there, and every mouse of the
// row inside the strike zone is bonked for points. A mouse that gets home costs playing time.
// Two minutes of playing time.
#pragma once

#include <array>
#include <vector>

#include "minigames/MiniBaseLayer.h"
#include "minigames/Mouse.h"

namespace engine {
class Armature;
class ParticleBatchNode;
class Scene;
}  // namespace engine

class MiniHitMouseScene : public MiniBaseLayer {
public:
    static constexpr int kRows = 4;
    static constexpr int kPlayTime = 120;
    static constexpr float kTickEvery = 1.0f;
    static constexpr float kWaveEvery = 4.0f;
    static constexpr int kPhaseCountdown = 0, kPhasePlaying = 2;

    static engine::Scene* createScene();
    static MiniHitMouseScene* create();
    MiniHitMouseScene();
    bool init() override;
    void restartGame() override;
    void refresh() override;
    [[nodiscard]] const char* typeName() const override { return "MiniHitMouseScene"; }

    // --- the game's steps, also driven by tests ---
    void tick();
    void createMouseWave();
    void hitCheck();
    void onMouseFinishAction(Mouse* mouse);

    [[nodiscard]] int getTime() const { return time_; }
    [[nodiscard]] int getWaveCount() const { return waves_; }
    [[nodiscard]] int getSelectedRow() const { return selectedRow_; }
    [[nodiscard]] float rowBottom(int row) const { return rowBottom_[row]; }
    [[nodiscard]] float rowCentre(int row) const { return rowCentre_[row]; }
    [[nodiscard]] float rowTop() const { return rowTop_; }
    [[nodiscard]] engine::Rect strikeZone(int row) const { return zones_[row]; }
    [[nodiscard]] float getBackgroundWidth() const { return bgWidth_; }
    [[nodiscard]] engine::Armature* getHammer() const { return hammer_; }
    // The mice now on the field, oldest first.
    [[nodiscard]] std::vector<Mouse*> getMice() const;
    // A mouse of that kind starting its run on the row after the delay (a wave's draws made).
    Mouse* spawnMouse(MOUSE kind, int row, float delay);

protected:
    bool onTouchStart(engine::Touch* touch) override;

    void buildUi();
    void buildField();
    void buildRows();
    void startGame();
    void startPlay();
    [[nodiscard]] MOUSE drawKind() const;
    [[nodiscard]] int drawRow(std::vector<int>& used) const;
    void runMouse(Mouse* mouse, int row, float delay);
    void hitMouse(Mouse* mouse);
    void burst(const char* plist, engine::ParticleBatchNode* batch, engine::Vec2 at);

    engine::ui::Widget* timeLabel_ = nullptr;
    engine::ui::Widget* scoreLabel_ = nullptr;
    float bgWidth_ = 760;
    float rowHeight_ = 110;
    std::array<float, kRows> rowBottom_{};
    std::array<float, kRows> rowCentre_{};
    float rowTop_ = 0;
    std::array<engine::Rect, kRows> zones_{};
    int waves_ = 0;
    int selectedRow_ = -1;
    int time_ = kPlayTime;
    std::vector<int> usedRows_;
    engine::Armature* hammer_ = nullptr;
    engine::ParticleBatchNode* puffs_ = nullptr;
    engine::ParticleBatchNode* sparks_ = nullptr;
};
