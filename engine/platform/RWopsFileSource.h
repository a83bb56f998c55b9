// A file source that goes through SDL_RWFromFile. On Android that call opens a relative name
// from the APK's assets (after the app's internal storage) and an absolute one from the file
// system, which is how the game reaches its packed resources there. Elsewhere it opens plain
// files, so the same code runs, and is tested, on the desktop.
#pragma once

#include "engine/core/FileSource.h"

namespace engine {

class RWopsFileSource final : public FileSource {
public:
    // A name exists when it opens and its first byte (or its end, when it is empty) can be read:
    // the stdio behind SDL on Linux opens a folder like a file, and only the read fails.
    [[nodiscard]] bool exists(const std::string& path) const override;
    // Empty unless every byte of the stream's size was read without a fault.
    [[nodiscard]] std::optional<std::vector<uint8_t>> read(const std::string& path) const override;
};

}  // namespace engine
