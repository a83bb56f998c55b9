// A PNG starts with its 8-byte signature and the IHDR chunk (length 13, "IHDR", width and
// height as 4-byte big-endian numbers, then the pixel layout) and ends with the empty IEND chunk
// (length 0, "IEND", its CRC). Read through SDL, as the decoder reads it, so that the files
// inside the Android package are found the same way.
#include "engine/render/detail/PngHeader.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace engine::detail {
namespace {

uint32_t bigEndian(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

constexpr uint8_t kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
constexpr uint8_t kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
// The decoder refuses pictures this big anyway, and the texture could not hold them.
constexpr uint32_t kMaxSide = 16384;

}  // namespace

std::optional<std::pair<int, int>> wholePngSize(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::array<uint8_t, 24> head{};
    std::array<uint8_t, 12> tail{};
    const Sint64 size = SDL_RWsize(file);
    const bool read = size >= static_cast<Sint64>(head.size() + tail.size()) &&
                      SDL_RWread(file, head.data(), head.size(), 1) == 1 &&
                      SDL_RWseek(file, size - static_cast<Sint64>(tail.size()), RW_SEEK_SET) >= 0 &&
                      SDL_RWread(file, tail.data(), tail.size(), 1) == 1;
    SDL_RWclose(file);
    if (!read || std::memcmp(head.data(), kStart, sizeof kStart) != 0 ||
        std::memcmp(tail.data(), kEnd, sizeof kEnd) != 0) {
        return std::nullopt;
    }
    const uint32_t w = bigEndian(head.data() + 16), h = bigEndian(head.data() + 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace engine::detail
