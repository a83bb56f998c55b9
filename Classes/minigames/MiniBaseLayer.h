// The common base of the three mini-games: score, play state and the game's progress phase,
// the nodes that pause with the game, the countdown that starts every game, the pause panel
// and the game-over panel that measures the score against the game's target.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"
#include "minigames/MiniGTools.h"
#include "minigames/MiniUi.h"

namespace engine {
class Sprite;
namespace ui {
class Widget;
}
}  // namespace engine

// The step length of a pop-in: 0 -> 0.05 s, 1 -> 0.1 s, 2 -> 0.15 s, else 0.1 s.
enum MINI_FORM_SHOW_SPEED {
    MINI_FORM_SHOW_FAST = 0,
    MINI_FORM_SHOW_NORMAL = 1,
    MINI_FORM_SHOW_SLOW = 2
};
[[nodiscard]] float miniShowStep(int speed);

class MiniBaseLayer : public mini::MiniLayer {
public:
    static constexpr int kStatePlaying = 0, kStatePaused = 1, kStateOver = 2;
    static constexpr int kPhaseOver = 6;

    explicit MiniBaseLayer(int gameIndex) : gameIndex_(gameIndex) {}
    ~MiniBaseLayer() override;

    virtual void showPausePanel();
    virtual void showGameOverPanel();
    virtual void resumeGame();
    virtual void restartGame();
    virtual void quitGame();
    virtual void refresh() {}
    virtual void pauseMiniGame();
    virtual void resumeMiniGame();

    [[nodiscard]] int getScore() const { return score_; }
    [[nodiscard]] int getState() const { return state_; }
    [[nodiscard]] int getPhase() const { return phase_; }
    [[nodiscard]] bool isMuted() const { return muted_; }
    [[nodiscard]] int getGameIndex() const { return gameIndex_; }
    [[nodiscard]] int getTarget() const;
    [[nodiscard]] bool isWon() const { return score_ >= getTarget(); }
    [[nodiscard]] engine::ui::Widget* getLayoutRoot() const { return root_; }
    [[nodiscard]] engine::ui::Widget* getPausePanel() const { return pausePanel_.get(); }
    [[nodiscard]] engine::ui::Widget* getGameOverPanel() const { return gameOverPanel_.get(); }
    [[nodiscard]] const std::vector<engine::RefPtr<engine::Node>>& getPauseList() const {
        return pauseList_;
    }
    [[nodiscard]] const char* typeName() const override { return "MiniBaseLayer"; }

protected:
    // Stops the node, scale 0, then after the delay 1.3, 0.9 and 1.0 a step each.
    static void delayShowNode(engine::Node* node, float delay, int speed);
    // 3, 2, 1, go: music starts with the 3; `onGo` runs at the fourth advance step.
    void startCountdown(EFFECT_MUSIC music, std::function<void()> onGo);
    void addToPauseList(engine::Node* node);
    void removeFromPauseList(engine::Node* node);
    // A picture (a star, a time token) at `from` on this layer: hidden for `hideFor` (then
    // shown with `showSound`, if one is given), then it hops (a random sideways offset when
    // `sideways`), waits and flies to the label, shrinking; `arrive` runs there, then it goes.
    // Its arrival is the caller's to ignore in phase 6.
    void flyToLabel(engine::Sprite* token, engine::Vec2 from, float hideFor, bool sideways,
                    engine::ui::Widget* label, std::function<void()> arrive, int showSound = -1);
    // One point per star flown to the score label; each arrival plays sound 1.
    void flyStars(int count, engine::Vec2 from, float hideFor, engine::ui::Widget* scoreLabel);
    // The top bar every game's layout has: the bar mask, the bar, the pause button at x
    // (its world position kept for the pause panel's close button) and the target.
    void setUpTopBar(float pauseX);
    void setPhase(int phase) { phase_ = phase; }
    void addScore(int points) { score_ += points; }
    void resetScore() { score_ = 0; }
    void onBackKey() override;
    void restoreVolumes();
    // Replaces the scene with a fresh one holding the layer (a retry).
    static void replaceWith(engine::Node* layer);
    void setPauseButtonPosition(engine::Vec2 world) { pauseButtonPos_ = world; }

    float savedMusicVolume_ = 1.0f;
    float savedEffectsVolume_ = 1.0f;
    int score_ = 0;
    int state_ = kStatePlaying;
    bool muted_ = false;
    int gameIndex_;
    engine::ui::Widget* root_ = nullptr;
    engine::RefPtr<engine::ui::Widget> pausePanel_;
    engine::RefPtr<engine::ui::Widget> gameOverPanel_;
    std::vector<engine::RefPtr<engine::Node>> pauseList_;
    engine::Vec2 pauseButtonPos_;
    int phase_ = 0;
    int countdownIndex_ = 0;

private:
    void countdownShow();
    void countdownAdvance();
    void fillGameOverBoard(engine::ui::Widget* panel, bool won);
    void popInGameOver(engine::ui::Widget* panel, bool won);
    void placeBoardHalves(engine::ui::Widget* panel, bool native);
    void removePanel(engine::RefPtr<engine::ui::Widget>& panel);

    EFFECT_MUSIC countdownMusic_ = EFFECT_MOUSE_BG;
    std::function<void()> onGo_;
    bool leaving_ = false;
};
