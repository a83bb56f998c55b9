// Fishing (game 2, target 35): a boat on the sea with a line that swings like a pendulum. A tap
// casts the hook along the line; it takes the first creature it touches back to the boat, where
// the catch counts: points, more time, or (for the stinging ones) less. Two minutes.
#pragma once

#include "minigames/Fish.h"
#include "minigames/MiniBaseLayer.h"

namespace engine {
class Scene;
class Sprite;
namespace ui {
class ImageView;
}
}  // namespace engine

class MiniFishingScene : public MiniBaseLayer {
public:
    static constexpr int kPhaseCountdown = 0, kPhaseReady = 1, kPhaseCast = 2;
    static constexpr int kPlayTime = 120;
    static constexpr int kCastTag = 1000, kReelTag = 1001;

    static engine::Scene* createScene();
    static MiniFishingScene* create();
    MiniFishingScene();
    ~MiniFishingScene() override;
    bool init() override;
    void restartGame() override;
    void refresh() override;
    void pauseMiniGame() override;
    void resumeMiniGame() override;
    void update(float dt) override;
    [[nodiscard]] const char* typeName() const override { return "MiniFishingScene"; }

    void cunDownTick();
    void createWaveFish();
    // A creature of that id swimming in its direction at height y after the delay.
    Fish* spawnFish(FISH_ID id, FISH_DIRECTION direction, float y, float delay);

    [[nodiscard]] int getTime() const { return time_; }
    [[nodiscard]] engine::ui::ImageView* getLine() const { return line_; }
    [[nodiscard]] engine::Sprite* getHook() const { return hook_; }
    [[nodiscard]] Fish* getCatch() const { return caught_; }
    [[nodiscard]] engine::Vec2 hookPoint() const;
    [[nodiscard]] std::vector<Fish*> getFishes() const;

protected:
    bool onTouchStart(engine::Touch* touch) override;
    void buildUi();
    void buildSea();
    void buildLine();
    void startGame();
    [[nodiscard]] float drawHeight(float height);
    void reelIn(float seconds, int tag, bool withCatch);
    void catchFish(Fish* fish);
    void countCatch();
    void flyTime(engine::Vec2 from, const char* frame, int change, EFFECT_MUSIC sound);
    void sting();
    void backToSwinging();
    void startLineSound();
    void stopLineSound();
    void swing(bool on);

    engine::ui::Widget* timeLabel_ = nullptr;
    engine::ui::Widget* scoreLabel_ = nullptr;
    int time_ = kPlayTime;
    engine::Node* boat_ = nullptr;
    engine::ui::ImageView* line_ = nullptr;
    engine::Sprite* hook_ = nullptr;
    engine::Vec2 dot1_, dot2_;
    engine::EffectHandle lineSound_ = 0;
    bool lineSoundOn_ = false;
    int waves_ = 0;
    float lastHeight_ = 0, lastHalf_ = 0;
    bool ended_ = false;
    Fish* caught_ = nullptr;
};
