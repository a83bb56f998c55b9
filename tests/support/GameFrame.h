// Test fixture: the game's shipped resources, a software frame of a chosen size with the
// design resolution the game picks for it, and screenshots of what the running scene shows
// (each checked to be a drawn frame of that size, and written to $SNACK_SHOTS_DIR when it is
// set, so a run can be looked at by eye).
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/anim/SkeletonCache.h"
#include "engine/core/Director.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlFrameRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "frame/ScreenMetrics.h"
#include "support/GameResources.h"
#include "support/PictureCheck.h"

namespace testing_support {

class GameFrameTest : public GameResourcesTest {
protected:
    void SetUp() override {
        GameResourcesTest::SetUp();
        openFrame(960, 640);
    }
    void TearDown() override {
        closeFrame();
        GameResourcesTest::TearDown();
        publishScreenMetrics(computeScreenMetrics({960, 640}));
        engine::Director::instance().setFrameSize({960, 640});
        engine::Director::instance().setDesignResolutionSize(960, 640,
                                                             engine::ResolutionPolicy::SHOW_ALL);
    }
    // A frame of that many pixels; the design area follows the game's own rule. Scenes made
    // before the call keep the old design size, so open the frame first.
    void openFrame(int width, int height) {
        closeFrame();
        engine::Director& director = engine::Director::instance();
        const ScreenMetrics metrics =
            computeScreenMetrics({static_cast<float>(width), static_cast<float>(height)});
        publishScreenMetrics(metrics);
        director.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        director.setDesignResolutionSize(metrics.design.width, metrics.design.height,
                                         engine::ResolutionPolicy::SHOW_ALL);
        renderer_ = engine::createSoftwareTarget(width, height, &surface_);
        ASSERT_NE(renderer_, nullptr);
        width_ = width;
        height_ = height;
        engine::startRendering(renderer_);
        frameRenderer_ = std::make_unique<engine::SdlFrameRenderer>(renderer_, false);
    }
    // Draws the running scene and checks the picture (support/PictureCheck.h); saves it as
    // NAME.png in $SNACK_SHOTS_DIR when that is set.
    void shot(const std::string& name, PictureLook look = PictureLook::Drawn) {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        ASSERT_NE(running, nullptr);
        frameRenderer_->beginFrame();
        frameRenderer_->renderFrame(running);
        frameRenderer_->endFrame();
        SDL_RenderFlush(renderer_);
        checkShot(renderer_, width_, height_, name, look);
    }

private:
    void closeFrame() {
        if (!renderer_) return;
        frameRenderer_.reset();
        engine::Director::instance().reset();
        engine::SkeletonCache::instance().clear();  // its textures belong to this renderer
        engine::stopRendering();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = nullptr;
    }
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    std::unique_ptr<engine::SdlFrameRenderer> frameRenderer_;
};

}  // namespace testing_support
