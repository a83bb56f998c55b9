// Test helper on the engine alone: a software render target of a chosen size that the engine
// draws into, and screenshots of the running scene (each checked to be a drawn frame of that
// size, support/PictureCheck.h, and written to $SNACK_SHOTS_DIR when it is set, so a run can be
// looked at by eye). The café's fixture and the mini-game package's both stand
// on it; each sets the design resolution its own way.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/SkeletonCache.h"
#include "engine/core/Director.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlFrameRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "support/PictureCheck.h"

namespace testing_support {

class SoftwareFrame {
public:
    SoftwareFrame() = default;
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;
    ~SoftwareFrame() { close(); }

    // Renders from now on into a fresh target of that many pixels; false when none could be made.
    [[nodiscard]] bool open(int width, int height) {
        close();
        renderer_ = engine::createSoftwareTarget(width, height, &surface_);
        if (!renderer_) return false;
        width_ = width;
        height_ = height;
        engine::startRendering(renderer_);
        frameRenderer_ = std::make_unique<engine::SdlFrameRenderer>(renderer_, false);
        return true;
    }
    [[nodiscard]] bool isOpen() const { return renderer_ != nullptr; }
    // Stops rendering and frees the target. The skeletons' textures belong to it, so their cache
    // is emptied too.
    void close() {
        if (!renderer_) return;
        frameRenderer_.reset();
        engine::SkeletonCache::instance().clear();
        engine::stopRendering();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = nullptr;
    }
    // Draws the scene (the running one by default) and checks the picture; saves it as NAME.png
    // in $SNACK_SHOTS_DIR when that is set.
    void shot(const std::string& name, PictureLook look = PictureLook::Drawn,
              engine::Scene* scene = nullptr) {
        if (!scene) scene = engine::Director::instance().getRunningScene();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(isOpen());
        frameRenderer_->beginFrame();
        frameRenderer_->renderFrame(scene);
        frameRenderer_->endFrame();
        SDL_RenderFlush(renderer_);
        checkShot(renderer_, width_, height_, name, look);
    }

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    std::unique_ptr<engine::SdlFrameRenderer> frameRenderer_;
};

}  // namespace testing_support
