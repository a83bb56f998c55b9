// Screenshots: the renderer's default target (the whole frame, bars included) read back and
// written as a PNG.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// The frame as it is now; null when SDL cannot read it back.
[[nodiscard]] std::unique_ptr<Image> captureFrame(SDL_Renderer* renderer);
// False, with a log line naming the file, when it cannot be read back or written.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace engine
