// Where FileUtils asks whether a file is there and gets its bytes. The desktop reads the local
// file system; Android needs a source that also reaches the assets packed inside the APK, which
// no file system call can see.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileSource {
public:
    virtual ~FileSource() = default;

    // Whether the path names a file that can be read; a folder is not one.
    [[nodiscard]] virtual bool exists(const std::string& path) const = 0;
    // The whole file, or empty when it is missing or cannot be read to its end.
    [[nodiscard]] virtual std::optional<std::vector<uint8_t>> read(
        const std::string& path) const = 0;
};

}  // namespace engine
