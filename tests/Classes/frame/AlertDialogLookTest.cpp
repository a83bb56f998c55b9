// [frame][AlertDialog] the box as the player sees it on a wide and a 4:3 screen.
#include <gtest/gtest.h>

#include "engine/ui/Widget.h"
#include "frame/AlertDialog.h"
#include "support/GameFrame.h"

namespace {

class AlertDialogLook : public testing_support::GameFrameTest {};

TEST_F(AlertDialogLook, BoxSitsCentredAtThreeFifthsOfTheHeight) {
    // A 16:9 and a 4:3 frame, so a position that is right for only one shape of screen fails.
    for (const auto& [w, h] : {std::pair{1920, 1080}, {1024, 768}}) {
        openFrame(w, h);
        engine::Scene* backdrop = engine::Scene::create();
        engine::Director::instance().runWithScene(backdrop);
        frame();
        AlertDialog::createDialog(1, true, nullptr)->show();
        // Lets the opening animation end, since the box is measured and pictured at rest.
        frames(20);
        const engine::Size window = engine::Director::instance().getWinSize();
        // The search starts at the running scene, so it also proves that show() attached the box
        // there.
        auto* board = engine::ui::Widget::seekWidgetByName(backdrop, "Panel_Dialog");
        ASSERT_NE(board, nullptr);
        const engine::Rect r = board->getWorldRect();
        EXPECT_NEAR(r.getMidX(), window.width / 2, 1);
        // The height runs from the bottom: a window 720 high puts the middle of the box at 432.
        EXPECT_NEAR(r.getMidY(), window.height * 3 / 5, 1);
        shot("message_box_" + std::to_string(w) + "x" + std::to_string(h));
    }
}

}  // namespace
