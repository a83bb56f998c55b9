// The default file source: the local file system, through std::filesystem and std::ifstream.
#pragma once

#include "engine/core/FileSource.h"

namespace engine {

class LocalFileSource final : public FileSource {
public:
    [[nodiscard]] bool exists(const std::string& path) const override;
    [[nodiscard]] std::optional<std::vector<uint8_t>> read(const std::string& path) const override;
};

}  // namespace engine
