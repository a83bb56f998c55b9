// The frame renderer.
#include "engine/render/SdlFrameRenderer.h"

#include "engine/core/Scene.h"

namespace engine {

// Clears the default target and draws a scene over it through one long-lived RenderContext.
// cleared_ links the calls: beginFrame() sets it, renderFrame() uses it up or clears by itself,
// and endFrame() resets it before presenting.
AffineTransform designToFramePixels() {
    const Director& director = Director::instance();
    const Rect viewport = director.getViewportInPixels();
    return RenderContext::pointsToPixels(director.getWinSize(), viewport.size, viewport.origin);
}

SdlFrameRenderer::SdlFrameRenderer(SDL_Renderer* renderer, bool present)
    : renderer_(renderer), present_(present) {}

void SdlFrameRenderer::clear() {
    SDL_SetRenderTarget(renderer_, nullptr);
    // A clip rectangle left on the renderer is dropped so that it cannot affect the new frame.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    SDL_RenderClear(renderer_);
    cleared_ = true;
}

void SdlFrameRenderer::beginFrame() {
    if (renderer_) clear();
}

void SdlFrameRenderer::renderFrame(Scene* scene) {
    if (!renderer_) return;
    if (!cleared_) clear();
    cleared_ = false;
    if (!scene) return;
    if (!ctx_) ctx_ = std::make_unique<RenderContext>(renderer_, nullptr, designToFramePixels());
    // Refreshed each frame, since the viewport may have changed while the context was kept.
    ctx_->setWorldToPixels(designToFramePixels());
    // The context's counters run on from frame to frame, so the frame's share is a difference.
    const unsigned callsBefore = ctx_->getSubmittedCalls();
    const double coveredBefore = ctx_->getCoveredPixels();
    ctx_->begin();
    scene->visit(*ctx_, AffineTransform::identity(), 255, Color3B::WHITE);
    ctx_->end();
    lastFrameCalls_ = ctx_->getSubmittedCalls() - callsBefore;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const double frame = static_cast<double>(w) * h;
    // Draws covering 12500 pixels of a 100x50 target make 12500 / 5000 = 2.5 layers.
    lastFrameLayers_ = frame > 0 ? (ctx_->getCoveredPixels() - coveredBefore) / frame : 0;
}

void SdlFrameRenderer::endFrame() {
    cleared_ = false;
    if (renderer_ && present_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
