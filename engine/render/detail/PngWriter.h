// PNG files written for speed: every `shot` of a script writes one, and a frame of 2048x1536
// took a good part of a second at the usual compression and row filters. Light zlib compression
// on rows filtered by the row above (most of a café frame repeats from one row to the next)
// writes several times as fast, and the café's frames come out no bigger. It stands on zlib
// alone (the chunks around the stream are a few lines) because zlib comes with the Android NDK,
// while libpng would be one more library to build from source there.
#pragma once

#include <cstdint>
#include <string>

namespace engine::detail {

// `rgba` holds width x height pixels of 4 bytes, rows from the top, straight alpha. False, with
// the reason in `why`, when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba,
              std::string& why);

}  // namespace engine::detail
