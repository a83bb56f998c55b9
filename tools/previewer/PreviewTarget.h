// The previewer's picture: a software renderer over a W x H surface, with the director's frame
// and design sizes set to it (one design point is one pixel), drawing a scene and saving it.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/SdlFrameRenderer.h"

namespace snack::previewer {

class PreviewTarget {
public:
    PreviewTarget(int width, int height);
    ~PreviewTarget();
    PreviewTarget(const PreviewTarget&) = delete;
    PreviewTarget& operator=(const PreviewTarget&) = delete;

    [[nodiscard]] bool ok() const { return renderer_ != nullptr; }
    // Draws the scene and writes the picture; false when it cannot be written.
    bool drawAndSave(engine::Scene* scene, const std::string& png);

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<engine::SdlFrameRenderer> frame_;
};

}  // namespace snack::previewer
