// Where files come from and where saved state goes. Assets are looked up under the resource
// root through an ordered list of search paths ("res_cn" before "res" on Chinese devices); the
// writable folder holds what the game saves. Lookups and reads go through a file source: the
// local file system by default, the APK's assets on Android.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FileSource.h"

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    // The folder that holds res/ and res_cn/. Defaults to $SNACK_RES_ROOT, else the current
    // folder, so tests find the build tree's assets without any set-up. "" puts nothing in
    // front of the search paths, so names stay as the APK's assets are named ("res/x.png").
    void setResourceRoot(const std::string& path);
    [[nodiscard]] const std::string& getResourceRoot() const { return root_; }

    // Relative search paths are taken under the root. Adding a path that is already listed
    // moves it; with front it wins over every other path.
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(std::vector<std::string> paths);
    [[nodiscard]] const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The first existing file for the name under the search paths, then under the root itself
    // (so "res/x.png" works as is). An absolute name is checked as is. "" when there is none.
    [[nodiscard]] std::string fullPathForFilename(const std::string& name) const;
    [[nodiscard]] bool isFileExist(const std::string& name) const;
    // Empty, with a log line naming the file, when it is missing or unreadable.
    [[nodiscard]] std::optional<std::string> getStringFromFile(const std::string& name) const;
    [[nodiscard]] std::optional<std::vector<uint8_t>> getDataFromFile(
        const std::string& name) const;

    // Where names are checked and read. Null puts the local file system back. Saving always
    // writes to the local file system.
    void setFileSource(std::unique_ptr<FileSource> source);
    [[nodiscard]] const FileSource& getFileSource() const { return *source_; }

    // The data folder, always absolute and with a trailing '/', created when asked for. A
    // relative folder is taken against the working folder at the time it is set. Defaults to
    // $XDG_DATA_HOME/<program> (or ~/.local/share/<program>, else ./data), <program> being the
    // executable's file name.
    void setWritablePath(const std::string& dir);
    [[nodiscard]] std::string getWritablePath() const;

    // Replaces the file so that a crash at any moment leaves either the old or the new
    // content: write a temporary file beside it, sync it, rename it over, sync the folder.
    // On failure the old file is untouched; the fault goes to `error` when one is given (the
    // caller then decides what to log), else to the log.
    bool writeStringToFileAtomically(const std::string& path, const std::string& data,
                                     std::string* error = nullptr);

    // Test hook: once the given fraction of the temporary file is written (1 or more: after
    // it is complete and synced, just before the rename), stop() runs. A test kills the
    // process there to check that an interrupted save loses nothing.
    struct WriteInterrupt {
        double atFraction = 0.0;
        std::function<void()> stop;
    };
    void setWriteInterruptForTests(std::optional<WriteInterrupt> interrupt);
    // Default root, no search paths, the local file system, default writable folder, no hook.
    void resetForTests();

private:
    FileUtils();
    void restoreDefaults();
    [[nodiscard]] std::string resolveSearchPath(const std::string& path) const;
    [[nodiscard]] std::optional<std::vector<uint8_t>> readWhole(const std::string& name) const;
    bool writeTemporary(const std::string& tmp, const std::string& data);

    std::string root_;
    std::vector<std::string> searchPaths_;
    std::unique_ptr<FileSource> source_;
    std::string writablePath_;
    std::optional<WriteInterrupt> interrupt_;
};

}  // namespace engine
