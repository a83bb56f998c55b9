// Resamples a decoded effect with SDL's converter to play it at another pitch.
#include "engine/audio/detail/MixerChunk.h"

#include <cmath>
#include <cstring>

namespace engine::detail {
namespace {

// Set up to take samples as recorded at rate * pitch and convert them to rate, which plays
// them pitch times faster. False when the mixer is closed or SDL has no such conversion.
bool buildPitchConversion(SDL_AudioCVT& convert, float pitch) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || !(pitch > 0.0f)) return false;
    const int sourceRate = static_cast<int>(std::lround(rate * static_cast<double>(pitch)));
    const auto layout = static_cast<Uint8>(channels);
    return SDL_BuildAudioCVT(&convert, format, layout, sourceRate, format, layout, rate) > 0;
}

}  // namespace

std::unique_ptr<PitchedChunk> PitchedChunk::make(const Mix_Chunk& source, float pitch) {
    SDL_AudioCVT convert;
    if (!buildPitchConversion(convert, pitch)) return nullptr;
    convert.len = static_cast<int>(source.alen);
    const size_t room = static_cast<size_t>(convert.len) * static_cast<size_t>(convert.len_mult);
    std::unique_ptr<PitchedChunk> pitched(new PitchedChunk());
    pitched->samples_.reset(static_cast<Uint8*>(SDL_malloc(room)));
    convert.buf = pitched->samples_.get();
    if (convert.buf == nullptr) return nullptr;
    std::memcpy(convert.buf, source.abuf, source.alen);
    if (SDL_ConvertAudio(&convert) != 0) return nullptr;
    pitched->chunk_.reset(Mix_QuickLoad_RAW(convert.buf, static_cast<Uint32>(convert.len_cvt)));
    if (!pitched->chunk_) return nullptr;
    pitched->chunk_->volume = source.volume;
    return pitched;
}

}  // namespace engine::detail
