// Audio names go through the engine's search paths like every other asset.
#include "engine/audio/detail/AudioPath.h"

#include "engine/core/FileUtils.h"

namespace engine::detail {

std::string resolveAudioFile(const std::string& name) {
    if (name.empty()) return {};
    return FileUtils::instance().fullPathForFilename(name);
}

std::optional<std::vector<uint8_t>> readAudioFile(const std::string& name) {
    // Resolved first so that a name with no file stays quiet here: whoever plays it reports it.
    const std::string path = resolveAudioFile(name);
    if (path.empty()) return std::nullopt;
    return FileUtils::instance().getDataFromFile(path);
}

}  // namespace engine::detail
