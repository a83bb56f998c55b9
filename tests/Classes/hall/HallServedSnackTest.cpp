// [hall][HallServedSnack] the served snack of every type where the player looks for it: on the
// top of the seat's desk, on the seat's half, about as big as a plate on that desk, and under
// the seated customer's head rather than beside it. Pictures of the hall with a snack on every
// seat at 1920x1080 and 1024x768 go to $SNACK_SHOTS_DIR.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/Player.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "stations/FinalSnake.h"
#include "support/CafeFixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Whether the node draws a picture of its own: an image, a sprite or a panel's background.
bool drawsPicture(engine::Node* node) {
    if (auto* panel = dynamic_cast<engine::ui::Layout*>(node))
        return !panel->getBackGroundImageFile().empty();
    return dynamic_cast<engine::ui::ImageView*>(node) != nullptr ||
           dynamic_cast<engine::Sprite*>(node) != nullptr;
}

// The world box of every picture the view draws (only what is shown in the tree).
void addDrawnBox(engine::Node* node, float& x0, float& y0, float& x1, float& y1) {
    if (!node->isVisible()) return;
    const engine::Size size = node->getContentSize();
    if (drawsPicture(node) && size.width > 0 && size.height > 0) {
        for (Vec2 corner : {Vec2{0, 0}, Vec2{size.width, 0}, Vec2{0, size.height},
                            Vec2{size.width, size.height}}) {
            const Vec2 at = node->convertToWorldSpace(corner);
            x0 = std::min(x0, at.x);
            y0 = std::min(y0, at.y);
            x1 = std::max(x1, at.x);
            y1 = std::max(y1, at.y);
        }
    }
    for (const auto& child : node->getChildren()) addDrawnBox(child.get(), x0, y0, x1, y1);
}

Rect drawnBox(engine::Node* view) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    addDrawnBox(view, x0, y0, x1, y1);
    return x1 < x0 ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
}

// A job with something chosen on every layer of every snack.
void fillEveryJob() {
    Player& job = *Player::getInstance();
    job.coffee = {3, 2};
    job.setCookDatas({{1}, {2}, {3}, {4}});
    job.cupcake.cream = 2;
    job.setdonutDatas({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    job.pizza = {2, 3, 1};
    job.sandwich = {1, 2, 3};
}

class HallServedSnack : public testing_support::CafeTest {
protected:
    engine::ui::Widget* desk(int seat) const {
        return engine::ui::Widget::seekWidgetByName(hall,
                                                    "Img_Desk" + std::to_string((seat + 1) / 2));
    }
    // Seat n gets snack type (n + first - 2) % 6 + 1, so every type is on some desk.
    void serveEverySeat(int first) {
        for (int seat = 1; seat <= 8; ++seat) {
            FinalSnake* snack = hall->getSeatSnack(seat);
            ASSERT_NE(snack, nullptr);
            snack->setSnake((seat + first - 2) % 6 + 1);
            snack->setVisible(true);
        }
    }
};

TEST_F(HallServedSnack, EverySnackStandsOnItsSeatsHalfOfTheDesk) {
    ASSERT_NE(openCafe(1), nullptr);
    fillEveryJob();
    for (int type = 1; type <= 6; ++type) {
        for (int seat : {1, 2, 5, 8}) {
            FinalSnake* snack = hall->getSeatSnack(seat);
            ASSERT_NE(snack, nullptr);
            snack->setSnake(type);
            const Rect box = drawnBox(snack);
            const Rect table = desk(seat)->getWorldRect();
            const float unit = table.size.width / 170;  // the desk's own points to the window's
            SCOPED_TRACE("type " + std::to_string(type) + " seat " + std::to_string(seat));
            ASSERT_GT(box.size.width, 0);
            // Standing on the top surface (74..90 of the desk's 90), not floating over it.
            EXPECT_GE(box.getMinY(), table.getMinY() + 66 * unit);
            EXPECT_LE(box.getMinY(), table.getMaxY());
            // Inside the desk's width, on the half nearer the seat.
            EXPECT_GE(box.getMinX(), table.getMinX());
            EXPECT_LE(box.getMaxX(), table.getMaxX());
            if (seat % 2 == 1) {
                EXPECT_LT(box.getMidX(), table.getMidX());
            } else {
                EXPECT_GT(box.getMidX(), table.getMidX());
            }
            // Read as a snack: between a third and a half of the desk wide, and no taller than
            // the desk itself, so it stays below a seated customer's head.
            EXPECT_GE(box.size.width, 50 * unit);
            EXPECT_LE(box.size.width, 85 * unit);
            EXPECT_LE(box.getMaxY(), table.getMaxY() + 90 * unit);
            // The pizza, drawn from above, lies flat rather than standing on its rim.
            if (type == 5) {
                EXPECT_LE(box.size.height, box.size.width / 2);
            }
        }
    }
}

TEST_F(HallServedSnack, Pictures) {
    const struct { int width, height; } frames[] = {{1920, 1080}, {1024, 768}};
    for (const auto& size : frames) {
        openFrame(size.width, size.height);
        ASSERT_NE(openCafe(1), nullptr);
        fillEveryJob();
        const std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        serveEverySeat(1);
        hall->moveToScreenCenter(desk(3));
        shot("hall_served_" + tag);
        serveEverySeat(4);
        hall->moveToScreenCenter(desk(7));
        shot("hall_served_more_" + tag);
    }
}

}  // namespace
