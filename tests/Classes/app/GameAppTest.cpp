// [app][GameApp] the GL surface the game asks for: 8 bits a colour channel with alpha, depth 24,
// stencil 8 and no multisampling.
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/GLContextAttrs.h"

namespace {

TEST(GameApp, AsksForAnEightBitSurfaceWithDepthAndStencilAndNoMultisampling) {
    const engine::GLContextAttrs before = engine::getGLContextAttrs();
    engine::setGLContextAttrs({5, 6, 5, 0, 16, 0, 4});
    GameApp({1, false}).initGLContextAttrs();
    const engine::GLContextAttrs a = engine::getGLContextAttrs();
    EXPECT_EQ(std::vector<int>(
                  {a.red, a.green, a.blue, a.alpha, a.depth, a.stencil, a.multisamplingCount}),
              std::vector<int>({8, 8, 8, 8, 24, 8, 0}));
    engine::setGLContextAttrs(before);
}

}  // namespace
