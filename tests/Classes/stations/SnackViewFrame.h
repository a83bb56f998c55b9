// Test fixture for the snack views: the game's shipped resources and a software frame to draw
// into (render textures need a renderer), with the current job put back to its defaults.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "data/Player.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlFrameRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "support/GameResources.h"
#include "support/PictureCheck.h"

namespace testing_support {

class SnackViewFrame : public GameResourcesTest {
protected:
    void SetUp() override {
        GameResourcesTest::SetUp();
        renderer_ = engine::createSoftwareTarget(960, 640, &surface_);
        ASSERT_NE(renderer_, nullptr);
        engine::startRendering(renderer_);
        frameRenderer_ = std::make_unique<engine::SdlFrameRenderer>(renderer_, false);
        Player::getInstance()->reset();
    }
    void TearDown() override {
        Player::getInstance()->reset();
        GameResourcesTest::TearDown();
        frameRenderer_.reset();
        engine::stopRendering();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // Draws the scene and checks the picture (support/PictureCheck.h); saves it as NAME.png in
    // $SNACK_SHOTS_DIR when that is set.
    void shot(const std::string& name) {
        frameRenderer_->beginFrame();
        frameRenderer_->renderFrame(scene);
        frameRenderer_->endFrame();
        SDL_RenderFlush(renderer_);
        checkShot(renderer_, 960, 640, name);
    }

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<engine::SdlFrameRenderer> frameRenderer_;
};

}  // namespace testing_support
