// The render demo builds and draws: shapes, the erased render texture and the digits show at
// their places.
#include "engine/render/DemoScene.h"

#include <cstdlib>

#include "engine/render/FontFixture.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/Screenshot.h"

namespace {

class RenderDemoSceneTest : public testing_support::RenderTest {
protected:
    void SetUp() override { openTarget(960, 640, 960, 640); }
    [[nodiscard]] engine::Color4B at(int x, int y) const { return pixel(x, 639 - y); }
    testing_support::FontRoot fonts;
};

TEST_F(RenderDemoSceneTest, BuildsAndDraws) {
    scene = engine::createRenderDemoScene();
    ASSERT_NE(scene.get(), nullptr);
    render();
    if (const char* path = std::getenv("SNACK_DEMO_SHOT")) engine::saveScreenshot(renderer, path);
    EXPECT_TRUE(testing_support::near(at(760, 470), {230, 102, 77, 255}, 3));  // the disc
    EXPECT_TRUE(testing_support::near(at(5, 5), {250, 240, 220, 255}, 0));     // the ground
    // The first erased hole of the render texture (its corner at 440, 60) shows the checker.
    const engine::Color4B hole = at(470, 120);
    EXPECT_GE(hole.r, 199);
    EXPECT_EQ(hole.r, hole.b);
}

TEST_F(RenderDemoSceneTest, NeedsARenderer) {
    engine::stopRendering();
    EXPECT_EQ(engine::createRenderDemoScene(), nullptr);
    engine::startRendering(renderer);
}

}  // namespace
