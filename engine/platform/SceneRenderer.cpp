// The default renderer and the factory that can replace it.
#include "engine/platform/SceneRenderer.h"

#include <SDL.h>

#include <cstdint>

#include "engine/render/Screenshot.h"

namespace engine {
namespace {

PlatformRendererFactory& registeredFactory() {
    static PlatformRendererFactory factory;
    return factory;
}

}  // namespace

void setPlatformRendererFactory(PlatformRendererFactory factory) {
    registeredFactory() = std::move(factory);
}

std::unique_ptr<PlatformRenderer> makePlatformRenderer(const RenderTarget& target) {
    if (registeredFactory()) {
        if (auto renderer = registeredFactory()(target)) return renderer;
    }
    return std::make_unique<detail::SceneRenderer>(target);
}

namespace detail {

std::optional<std::string> SceneRenderer::saveScreenshot(const std::string& path) {
    // A window's frame is read back after it was presented, which some drivers do not keep.
    if (engine::saveScreenshot(renderer_, path)) return std::nullopt;
    return "could not write " + path + " (the log says why)";
}

void SceneRenderer::finishDrawing() {
    // A read-back waits for the renderer (and a GPU or llvmpipe behind it) to finish.
    const SDL_Rect one{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

}  // namespace detail
}  // namespace engine
