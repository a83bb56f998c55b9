// What the benchmark programs share about where they run: the build tree they were built in (the
// game and its resources sit beside them), the source tree, and the whole output of a command
// (the benches that time the built game run it as a child process).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace bench {

inline std::filesystem::path buildRoot() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

inline std::filesystem::path sourceRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

// The command's standard output and error together; empty when it cannot be started.
inline std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
    return output;
}

}  // namespace bench
