// Regular files only: a folder opens as a stream on Linux but has no content to give, and
// std::filesystem::file_size refuses anything that is not a regular file.
#include "engine/core/LocalFileSource.h"

#include <filesystem>
#include <fstream>

namespace engine {

bool LocalFileSource::exists(const std::string& path) const {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::vector<uint8_t>> LocalFileSource::read(const std::string& path) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) return std::nullopt;
    return bytes;
}

}  // namespace engine
