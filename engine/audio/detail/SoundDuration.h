// How long a sound file plays, read from its headers without decoding it. The recorder uses it
// to end an effect when the real one would have ended.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::detail {

// Seconds of a RIFF/WAVE file (its data chunk over its byte rate) or of an Ogg Vorbis file (the
// last page's granule position over the sample rate). None for anything else or a file cut short.
[[nodiscard]] std::optional<double> soundDuration(const std::vector<uint8_t>& bytes);

}  // namespace engine::detail
