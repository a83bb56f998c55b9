// Reading back the frame.
#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/render/detail/ReadBack.h"

namespace engine {

// Reads the default target back into an image and saves it as a PNG. Draws pending in the active
// context are flushed first so that they are in the picture, and the target bound before is
// restored afterwards, so a capture can be taken in the middle of drawing.
std::unique_ptr<Image> captureFrame(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (RenderContext* drawing = RenderContext::current()) drawing->flush();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::unique_ptr<Image> image = detail::readRgba(renderer, {0, 0, w, h});
    SDL_SetRenderTarget(renderer, previous);
    return image;
}

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path) {
    std::unique_ptr<Image> frame = captureFrame(renderer);
    if (!frame) {
        log("Screenshot: cannot read the frame back for '%s': %s", path.c_str(), SDL_GetError());
        return false;
    }
    return frame->saveToFile(path, ImageFormat::PNG);
}

}  // namespace engine
