// The tutorial overlay between the content and the menu bar: a tapping hand, a tap marker, a
// bouncing indicator, or a hand that drags, rolls or circles to show what to do next. It never
// takes a touch from the screen below.
#pragma once

#include <vector>

#include "frame/Form.h"

namespace engine {
class EventListener;
class FiniteTimeAction;
}  // namespace engine

// The gesture the overlay shows, as its show call gave it: for whoever follows the hints (the
// autoplay's hints-only player) and for tests. World points.
struct GuideGesture {
    enum class Kind { None, Click, Indicator, Track, Roll, Line, Circle };
    Kind kind = Kind::None;
    // Click and indicator: the point; track and line: the path; roll: the start and the
    // centre; circle: the centre.
    std::vector<engine::Vec2> points;
    float radius = 0;  // circle
};

class UIGuideForm : public Form {
public:
    UIGuideForm();
    ~UIGuideForm() override;
    static UIGuideForm* createInst() { return makeForm<UIGuideForm>(); }
    // A roll swings this far either side of its centre, along an arc whose control points lie
    // `kRollLift` above it: the hand rises three quarters of that at the top of the swing.
    static constexpr float kRollReach = 100, kRollLift = 50;
    static constexpr float kRollRise = kRollLift * 0.75f;
    bool init() override;

    void showClick(engine::Vec2 point);
    void showIndicator(engine::Vec2 point);
    void showSlideGuide(engine::Vec2 from, engine::Vec2 to);
    void startTrack(const std::vector<engine::Vec2>& points);
    // Like a slide, along every point in turn (a stroke back and forth over a surface).
    void showTrack(const std::vector<engine::Vec2>& points);
    void showRoll(engine::Vec2 start, engine::Vec2 center);
    void startRoll(engine::Vec2 start, engine::Vec2 center);
    void showLinePot(const std::vector<engine::Vec2>& points);
    void showCircle(engine::Vec2 center, float radius);

    void autoHideGuide();
    void hideClick();
    void hideIndicator();
    void hideTrack() { stopHand(); }
    void hideRoll() { stopHand(); }
    void hideLinePot();
    void hideCircle() { stopHand(); }
    void hideGuide();

    [[nodiscard]] bool isShowing() const { return showing_; }
    [[nodiscard]] engine::Node* getHand() const { return hand_; }
    [[nodiscard]] engine::Node* getClick() const { return click_; }
    [[nodiscard]] engine::Node* getIndicator() const { return indicator_; }
    // The gesture last shown and not hidden since; Kind::None when nothing is shown.
    [[nodiscard]] const GuideGesture& getGesture() const { return gesture_; }
    // The gesture is on view: its tap marker, indicator or hand is visible (a hand still waiting
    // out its delay is not), with a point to show.
    [[nodiscard]] bool isGestureVisible() const;
    [[nodiscard]] const char* typeName() const override { return "UIGuideForm"; }

private:
    engine::Node* addAnimation(int aniId);
    void stopHand();
    void placeHand(engine::Vec2 point);
    // The hand's own timeline keeps playing; only its movement loop is stopped and replaced.
    void runHandLoop(const std::vector<engine::FiniteTimeAction*>& steps);
    // Forgets the gesture when it is one the hand shows (the hand was hidden).
    void forgetHandGesture();
    static constexpr int kHandMoveTag = 7001;

    engine::Node* hand_ = nullptr;
    engine::Node* click_ = nullptr;
    engine::Node* indicator_ = nullptr;
    engine::RefPtr<engine::EventListener> listener_;
    bool showing_ = false;
    engine::Vec2 rollStart_;
    GuideGesture gesture_;
};
