// The stand-in renderer: clear and present, nothing else.
#include "engine/platform/ClearRenderer.h"

#include <SDL.h>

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
    return std::make_unique<detail::ClearRenderer>(target);
}

namespace detail {

void ClearRenderer::beginFrame() {
    if (!target_.renderer) return;
    // The café's cream, so an empty window is told apart from a hung one.
    SDL_SetRenderDrawColor(target_.renderer, 250, 240, 220, 255);
    SDL_RenderClear(target_.renderer);
}

void ClearRenderer::endFrame() {
    if (target_.renderer && target_.window) SDL_RenderPresent(target_.renderer);
}

std::optional<std::string> ClearRenderer::saveScreenshot(const std::string& /*path*/) {
    return "screenshots need the renderer";
}

}  // namespace detail
}  // namespace engine
