// Batching of triangles into SDL_RenderGeometry calls.
#include "engine/render/detail/GeometryBatch.h"

namespace engine::detail {

// Gathers vertices and indices for one texture and blend mode, then submits them in one call. The
// caller checks accepts(), flushes and resets on a change, takes nextIndexBase() before adding
// vertices, and passes it on with the indices.
void GeometryBatch::reset(SDL_Texture* texture, SDL_BlendMode mode) {
    vertices_.clear();
    indices_.clear();
    texture_ = texture;
    mode_ = mode;
}

SDL_Vertex* GeometryBatch::addVertices(size_t count) {
    const size_t first = vertices_.size();
    vertices_.resize(first + count);
    // Valid until the next addVertices(), which may move the buffer.
    return vertices_.data() + first;
}

void GeometryBatch::addIndices(const int* indices, size_t count, int base) {
    for (size_t i = 0; i < count; ++i) indices_.push_back(base + indices[i]);
}

void GeometryBatch::flush(SDL_Renderer* renderer) {
    if (vertices_.empty()) return;
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, mode_);
    } else {
        // Untextured geometry takes its blend mode from the renderer.
        SDL_SetRenderDrawBlendMode(renderer, mode_);
    }
    SDL_RenderGeometry(renderer, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++calls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine::detail
