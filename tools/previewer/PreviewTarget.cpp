// Setting up and tearing down the previewer's off-screen drawing.
#include "tools/previewer/PreviewTarget.h"

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareTarget.h"

namespace snack::previewer {

namespace {
// A dark neutral grey: light art and white outlines both show on it.
constexpr engine::Color4B kBackground{72, 72, 80, 255};
}  // namespace

// Prepares the director before anything is built, because layouts and labels depend on its sizes.
// The object may be left half made, so callers must test ok() first.
PreviewTarget::PreviewTarget(int width, int height) {
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    // Equal frame and design sizes give a scale of 1, so SHOW_ALL adds no borders.
    director.setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                     engine::ResolutionPolicy::SHOW_ALL);
    engine::enableRenderBatching();
    renderer_ = engine::createSoftwareTarget(width, height, &surface_);
    // Leaves frame_ empty too, which drawAndSave and the destructor both allow for.
    if (!renderer_) return;
    engine::startRendering(renderer_);
    frame_ = std::make_unique<engine::SdlFrameRenderer>(renderer_, false);
    frame_->setClearColor(kBackground);
}

// The director's scene and the pooled objects go first, while the renderer their textures belong
// to still exists. The frame renderer uses the same pointer, so it follows; the surface goes last
// because the renderer draws into it.
PreviewTarget::~PreviewTarget() {
    engine::Director::instance().reset();
    engine::AutoreleasePool::instance().drain();
    frame_.reset();
    if (!renderer_) return;
    engine::stopRendering();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

bool PreviewTarget::drawAndSave(engine::Scene* scene, const std::string& png) {
    if (!frame_) return false;
    frame_->beginFrame();
    frame_->renderFrame(scene);
    frame_->endFrame();
    // SDL may queue draw commands, so they are pushed out to the surface before the picture is
    // saved.
    SDL_RenderFlush(renderer_);
    return engine::saveScreenshot(renderer_, png);
}

}  // namespace snack::previewer
