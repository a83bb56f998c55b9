// The hints-only player: on the café's screens it does only what the guide overlay shows (a tap
// where the hand taps, a slide where it slides, a roll or a circle where it rolls or circles)
// and otherwise waits for a hint. What the overlay cannot reach is played as usual: the title,
// the night, the loading screens and the pop-ups drawn over the overlay. Where it waits in vain
// the ordinary player's next step is named, which is the hint that is missing.
#include <cmath>

#include "app/autoplay/Moves.h"
#include "frame/UIGuideForm.h"
#include "frame/UIManager.h"

namespace autoplay {
namespace {

constexpr float kTrackSpeed = 400, kLineSpeed = 500;  // the hand's own speeds, points a second
constexpr int kCircleLoops = 6, kRollSwings = 5, kArcSteps = 12;

using Kind = GuideGesture::Kind;

// World points (y up) to the top-left points plans use.
engine::Vec2 screen(engine::Vec2 world) {
    return {world.x, Sight::screenPoints().height - world.y};
}

engine::Vec2 bezier(engine::Vec2 a, engine::Vec2 c1, engine::Vec2 c2, engine::Vec2 b, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t);
}

void glide(Plan& plan, engine::Vec2 world, double seconds) {
    const engine::Vec2 p = screen(world);
    plan.move(at(p.x, p.y), seconds);
}

void arc(Plan& plan, engine::Vec2 from, engine::Vec2 c1, engine::Vec2 c2, engine::Vec2 to,
         double seconds) {
    for (int i = 1; i <= kArcSteps; ++i)
        glide(plan, bezier(from, c1, c2, to, static_cast<float>(i) / kArcSteps),
              seconds / kArcSteps);
}

void press(Plan& plan, engine::Vec2 world) {
    const engine::Vec2 p = screen(world);
    plan.down(at(p.x, p.y));
}

void path(Plan& plan, const std::vector<engine::Vec2>& points, float speed) {
    press(plan, points.front());
    for (size_t i = 1; i < points.size(); ++i)
        glide(plan, points[i], std::max(0.05f, points[i].distance(points[i - 1]) / speed));
    plan.up().wait(1);
}

void roll(Plan& plan, engine::Vec2 start, engine::Vec2 c) {
    press(plan, start);
    const engine::Vec2 left{c.x - 100, c.y}, right{c.x + 100, c.y};
    for (int i = 0; i < kRollSwings; ++i) {
        glide(plan, left, 0.5);
        arc(plan, left, {c.x - 100, c.y + 50}, {c.x + 100, c.y + 50}, right, 1.0);
    }
    plan.up().wait(1);
}

void circle(Plan& plan, engine::Vec2 c, float r) {
    const engine::Vec2 left{c.x - r, c.y}, right{c.x + r, c.y};
    press(plan, left);
    for (int i = 0; i < kCircleLoops; ++i) {
        arc(plan, left, {c.x - r, c.y + r}, {c.x + r, c.y + r}, right, 1.0);
        arc(plan, right, {c.x + r, c.y - r}, {c.x - r, c.y - r}, left, 1.0);
    }
    plan.up().wait(1);
}

// A hand the player can see: shown, and where it starts inside the screen (a hint off the
// edge of the screen shows nothing a player could follow).
bool hintInSight(const UIGuideForm* guide) {
    if (!guide || !Sight::touchable(guide) || !guide->isGestureVisible()) return false;
    const engine::Vec2 start = screen(guide->getGesture().points.front());
    const engine::Size size = Sight::screenPoints();
    return start.x >= 0 && start.y >= 0 && start.x <= size.width && start.y <= size.height;
}

// The ordinary player's view of the screen and its next step: what the hint should show.
Plan ordinaryLook(Table& table) {
    Table scratch = table;
    Plan look;
    chooseMoves(scratch, look);
    return look;
}

std::string screenName(Table& table) {
    const Plan look = ordinaryLook(table);
    return look.screen() + " (no hint for: " + look.step() + ")";
}

}  // namespace

std::string shownHint() {
    const auto* guide = UIManager::instance()->find<UIGuideForm>(WINDOW_ID_GUIDE);
    if (!hintInSight(guide)) return {};
    const GuideGesture& g = guide->getGesture();
    std::string text = std::to_string(static_cast<int>(g.kind));
    for (const engine::Vec2 p : g.points)
        text += " " + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
    return text;
}

bool chooseHintMoves(Table& table, Plan& plan) {
    if (overScreenMoves(table, plan)) return true;
    const auto* guide = UIManager::instance()->find<UIGuideForm>(WINDOW_ID_GUIDE);
    if (!hintInSight(guide)) {
        plan.about(screenName(table), "waiting for a hint");
        plan.wait(0.5);
        return true;
    }
    const GuideGesture g = guide->getGesture();
    const engine::Vec2 first = screen(g.points.front());
    const std::string where =
        std::to_string(std::lround(first.x)) + "," + std::to_string(std::lround(first.y));
    // The hint's place names its screen, so that a report says where it did not lead on.
    const std::string hint = ordinaryLook(table).screen() + ": hint";
    switch (g.kind) {
        case Kind::Click:
        case Kind::Indicator:
            plan.about(hint, "a tap at " + where);
            plan.tap(at(first.x, first.y)).wait(1);
            break;
        case Kind::Track:
            plan.about(hint, "a slide from " + where);
            path(plan, g.points, kTrackSpeed);
            break;
        case Kind::Line:
            plan.about(hint, "a line from " + where);
            path(plan, g.points, kLineSpeed);
            break;
        case Kind::Roll:
            plan.about(hint, "a roll from " + where);
            roll(plan, g.points[0], g.points.size() > 1 ? g.points[1] : g.points[0]);
            break;
        case Kind::Circle:
            plan.about(hint, "a circle round " + where);
            circle(plan, g.points[0], g.radius);
            break;
        case Kind::None:
            break;
    }
    return true;
}

}  // namespace autoplay
