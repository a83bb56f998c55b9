// Internal to the settings store: reading one saved copy from the disk. Only a regular file is
// ever read: a FIFO would hold the game's start for ever and a device can give bytes without end.
#pragma once

#include <string>

namespace engine::detail {

struct SettingsFileRead {
    enum class Status { Missing, Read, Unusable };
    Status status = Status::Missing;
    std::string bytes;    // when read
    std::string problem;  // why it cannot be used, when it exists but is not a readable file
};

[[nodiscard]] SettingsFileRead readSettingsFile(const std::string& path);

}  // namespace engine::detail
