// WAV and Ogg Vorbis lengths from their headers.
#include "engine/audio/detail/SoundDuration.h"

#include <cstring>

namespace engine::detail {
namespace {

uint64_t readLittle(const std::vector<uint8_t>& bytes, size_t at, int width) {
    uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<size_t>(i)];
    return value;
}

bool hasTag(const std::vector<uint8_t>& bytes, size_t at, const char* tag) {
    const size_t length = std::strlen(tag);
    return at + length <= bytes.size() && std::memcmp(bytes.data() + at, tag, length) == 0;
}

// RIFF chunks follow each other from byte 12: a tag, a 32-bit size, the body padded to even.
std::optional<double> wavDuration(const std::vector<uint8_t>& bytes) {
    uint64_t byteRate = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint64_t size = readLittle(bytes, at + 4, 4);
        if (hasTag(bytes, at, "fmt ") && size >= 16 && at + 20 <= bytes.size())
            byteRate = readLittle(bytes, at + 16, 4);
        if (hasTag(bytes, at, "data") && byteRate > 0)
            return static_cast<double>(size) / static_cast<double>(byteRate);
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// The first page carries the identification packet: type 1, "vorbis", version, channels, rate.
std::optional<uint64_t> vorbisRate(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 27) return std::nullopt;
    const size_t packet = 27 + bytes[26];
    if (packet + 16 > bytes.size() || bytes[packet] != 1 || !hasTag(bytes, packet + 1, "vorbis"))
        return std::nullopt;
    const uint64_t rate = readLittle(bytes, packet + 12, 4);
    return rate > 0 ? std::optional(rate) : std::nullopt;
}

std::optional<double> oggDuration(const std::vector<uint8_t>& bytes) {
    const std::optional<uint64_t> rate = vorbisRate(bytes);
    if (!rate) return std::nullopt;
    // The rate check above makes the file longer than one page header.
    for (size_t at = bytes.size() - 14;; --at) {
        const uint64_t granule = hasTag(bytes, at, "OggS") ? readLittle(bytes, at + 6, 8) : 0;
        // A granule of all ones marks a page on which no packet ends.
        if (granule != 0 && granule != UINT64_MAX)
            return static_cast<double>(granule) / static_cast<double>(*rate);
        if (at == 0) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> soundDuration(const std::vector<uint8_t>& bytes) {
    if (hasTag(bytes, 0, "RIFF") && hasTag(bytes, 8, "WAVE")) return wavDuration(bytes);
    if (hasTag(bytes, 0, "OggS")) return oggDuration(bytes);
    return std::nullopt;
}

}  // namespace engine::detail
