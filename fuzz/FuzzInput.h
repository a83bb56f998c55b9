// What every fuzz target shares: the input as text, and a private scratch folder for the
// readers that only take files.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline std::string text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Made once per process under the temporary folder, named after the process.
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path folder = [] {
        auto made =
            std::filesystem::temp_directory_path() / ("snack-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

inline std::string writeScratch(const std::string& name, const std::string& content) {
    const std::filesystem::path path = scratch() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    return path.string();
}

}  // namespace fuzz
