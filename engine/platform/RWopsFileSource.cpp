// Whole-file reads through SDL_RWops. SDL 2 reports a read fault only through SDL_GetError (a
// failed read and the end of the stream both return 0), so each call watches the error text and
// then puts back what the caller had there: a lookup that misses is not an error of theirs.
#include "engine/platform/RWopsFileSource.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

// A folder can claim any size (ext4 says 4096, or far more when indexed): never allocate more
// than this up front, and grow while the reads go on.
constexpr Sint64 kLargestFirstBuffer = Sint64{4} << 20;

struct RWopsCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, RWopsCloser>;

Stream openStream(const std::string& path) {
    return Stream(SDL_RWFromFile(path.c_str(), "rb"));
}

// Clears SDL's error text for the life of one call and restores it afterwards.
class ErrorWatch {
public:
    ErrorWatch() : saved_(SDL_GetError()) { SDL_ClearError(); }
    ~ErrorWatch() {
        if (saved_.empty()) {
            SDL_ClearError();
        } else {
            SDL_SetError("%s", saved_.c_str());
        }
    }
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    [[nodiscard]] static bool faulted() { return SDL_GetError()[0] != '\0'; }

private:
    std::string saved_;
};

std::optional<std::vector<uint8_t>> readToEnd(SDL_RWops* stream, Sint64 size) {
    // One byte more than the size, so the read that finds the end needs no growth.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::min(size, kLargestFirstBuffer)) + 1);
    size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const size_t got = SDL_RWread(stream, bytes.data() + used, 1, bytes.size() - used);
        if (got == 0) break;
        used += got;
        if (static_cast<Sint64>(used) > size) return std::nullopt;
    }
    if (ErrorWatch::faulted() || static_cast<Sint64>(used) != size) return std::nullopt;
    bytes.resize(used);
    return bytes;
}

}  // namespace

bool RWopsFileSource::exists(const std::string& path) const {
    ErrorWatch watch;
    const Stream stream = openStream(path);
    if (!stream) return false;
    const Sint64 size = SDL_RWsize(stream.get());
    if (size < 0) return false;
    uint8_t first = 0;
    const size_t got = SDL_RWread(stream.get(), &first, 1, 1);
    return got == (size > 0 ? 1u : 0u) && !ErrorWatch::faulted();
}

std::optional<std::vector<uint8_t>> RWopsFileSource::read(const std::string& path) const {
    ErrorWatch watch;
    const Stream stream = openStream(path);
    if (!stream) return std::nullopt;
    const Sint64 size = SDL_RWsize(stream.get());
    if (size < 0) return std::nullopt;
    return readToEnd(stream.get(), size);
}

}  // namespace engine
