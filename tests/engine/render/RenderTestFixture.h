// Test fixture for drawing: a software renderer over an in-memory surface (no display needed),
// the texture cache pointed at it, the director's frame and design sizes set, and helpers to
// make textures in code and read pixels of the frame back.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlFrameRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace testing_support {

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 240, kHeight = 160;

    void SetUp() override { openTarget(kWidth, kHeight, kWidth, kHeight); }
    void TearDown() override { closeTarget(); }

    // A frame of `frameW` x `frameH` pixels showing a design area of `designW` x `designH`.
    void openTarget(int frameW, int frameH, float designW, float designH) {
        engine::Director& director = engine::Director::instance();
        director.reset();
        director.setFrameSize({static_cast<float>(frameW), static_cast<float>(frameH)});
        director.setDesignResolutionSize(designW, designH, engine::ResolutionPolicy::SHOW_ALL);
        renderer = engine::createSoftwareTarget(frameW, frameH, &surface);
        ASSERT_NE(renderer, nullptr);
        engine::startRendering(renderer);
        frameRenderer = std::make_unique<engine::SdlFrameRenderer>(renderer, false);
        scene = engine::Scene::create();
    }

    void closeTarget() {
        scene = nullptr;
        frameRenderer.reset();
        engine::Director::instance().reset();
        engine::stopRendering();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
        engine::Director::instance().setFrameSize({960, 640});
        engine::Director::instance().setDesignResolutionSize(960, 640,
                                                             engine::ResolutionPolicy::SHOW_ALL);
    }

    // Draws the scene into the frame and makes sure SDL has finished drawing it.
    void render() {
        frameRenderer->beginFrame();
        frameRenderer->renderFrame(scene.get());
        frameRenderer->endFrame();
        SDL_RenderFlush(renderer);
    }

    // A frame pixel: column x, row y from the top.
    [[nodiscard]] engine::Color4B pixel(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
        engine::Color4B c;
        SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // The same with y measured up from the bottom, as design points are (1 point = 1 pixel).
    [[nodiscard]] engine::Color4B pixelUp(int x, int y) const { return pixel(x, kHeight - 1 - y); }

    // A texture of one colour.
    static engine::Texture2D* solidTexture(int w, int h, engine::Color4B color) {
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.setPixel(x, y, color);
        return engine::Texture2D::createWithImage(image);
    }
    // A texture whose left half is red and right half blue, top rows green (so every flip
    // and turn shows).
    static engine::Texture2D* markedTexture(int w, int h) {
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool top = y < h / 4;
                const bool left = x < w / 2;
                image.setPixel(x, y,
                               top    ? engine::Color4B{0, 255, 0, 255}
                               : left ? engine::Color4B{255, 0, 0, 255}
                                      : engine::Color4B{0, 0, 255, 255});
            }
        }
        return engine::Texture2D::createWithImage(image);
    }

    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
    std::unique_ptr<engine::SdlFrameRenderer> frameRenderer;
    engine::RefPtr<engine::Scene> scene;
};

inline bool near(engine::Color4B a, engine::Color4B b, int tolerance = 3) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// A predicate for EXPECT_PRED2: the pixel seen is the colour wanted, give or take rounding.
inline bool looksLike(engine::Color4B seen, engine::Color4B wanted) {
    return near(seen, wanted);
}

}  // namespace testing_support

// Colours print as (r,g,b,a) in failed expectations.
namespace engine {
inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine
