// Owning wrappers for SDL_mixer's decoded sounds, and the pitch-shifted copy of one.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace engine::detail {

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

// SDL_mixer has no pitch control, so a pitched effect is its own chunk: the samples resampled
// as if recorded pitch times faster, which bends the tone and the length together, as a tape
// played faster does.
class PitchedChunk {
public:
    // Null when the mixer is closed or the conversion fails.
    static std::unique_ptr<PitchedChunk> make(const Mix_Chunk& source, float pitch);

    [[nodiscard]] Mix_Chunk* chunk() const { return chunk_.get(); }

private:
    struct SdlFree {
        void operator()(Uint8* bytes) const { SDL_free(bytes); }
    };
    PitchedChunk() = default;

    // Declared first so it is freed last: the chunk only points into it, and freeing the chunk
    // first also stops any channel still reading it.
    std::unique_ptr<Uint8, SdlFree> samples_;
    ChunkPtr chunk_;
};

}  // namespace engine::detail
