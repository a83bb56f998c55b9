// Collects the triangles of consecutive draws that share one texture and one blend mode, so a
// frame of many sprites reaches SDL as a few SDL_RenderGeometry calls. The buffers keep their
// capacity from frame to frame.
#pragma once

#include <SDL.h>

#include <vector>

namespace engine::detail {

class GeometryBatch {
public:
    // Whether triangles with this texture and mode can join what is pending.
    [[nodiscard]] bool accepts(SDL_Texture* texture, SDL_BlendMode mode) const {
        return vertices_.empty() || (texture == texture_ && mode == mode_);
    }
    // Starts a new run; the caller flushes first when accepts() said no.
    void reset(SDL_Texture* texture, SDL_BlendMode mode);
    // Appends vertices; the indices count from the first of them.
    SDL_Vertex* addVertices(size_t count);
    void addIndices(const int* indices, size_t count, int base);
    [[nodiscard]] int nextIndexBase() const { return static_cast<int>(vertices_.size()); }
    [[nodiscard]] bool empty() const { return vertices_.empty(); }
    // Sends what is pending and empties the batch.
    void flush(SDL_Renderer* renderer);
    [[nodiscard]] unsigned submittedCalls() const { return calls_; }
    void resetCallCount() { calls_ = 0; }

private:
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    unsigned calls_ = 0;
};

}  // namespace engine::detail
