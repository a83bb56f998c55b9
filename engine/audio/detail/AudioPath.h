// Finds the file behind an audio name the game gives, through the search paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::detail {

// The full path of the file, or "" when there is none.
[[nodiscard]] std::string resolveAudioFile(const std::string& name);
// The file's bytes, or none when it is missing or unreadable.
[[nodiscard]] std::optional<std::vector<uint8_t>> readAudioFile(const std::string& name);

}  // namespace engine::detail
