// Search-path lookup, whole-file reads and the crash-safe file replacement.
#include "engine/core/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/LocalFileSource.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// An empty variable counts as unset; an empty root can still be set through setResourceRoot.
std::string defaultRoot() {
    const char* root = std::getenv("SNACK_RES_ROOT");
    return root != nullptr && *root != '\0' ? root : ".";
}

// The program's own name (the executable's file name) names its folder in the user's data
// folder, so the engine needs no name of the game that runs on it.
std::string programName() {
    // On Linux this link points at the running executable. If it cannot be read, for instance
    // where /proc is not mounted, the folder is named "app".
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error || exe.filename().empty() ? std::string("app") : exe.filename().string();
}

std::string defaultWritablePath() {
    const std::string name = programName();
    // An empty XDG_DATA_HOME is passed over like a missing one. With HOME=/home/u and a program
    // called snack, the result is /home/u/.local/share/snack.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return (fs::path(data) / name).string();
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return (fs::path(home) / ".local/share" / name).string();
    }
    return "data";
}

// Fixed against the working folder once, when set: resource lookups resolve relative names under
// the resource root, so a relative data folder would name two different places.
std::string absoluteFolder(const std::string& dir) {
    std::error_code error;
    const fs::path absolute = fs::absolute(dir, error);
    // If the working folder cannot be determined, the name is kept as given.
    return error ? dir : absolute.lexically_normal().string();
}

// One write call may take fewer bytes than asked, so this loops until nothing is left. A call cut
// short by a signal is repeated; a result of zero counts as failure, which keeps the loop from
// spinning forever.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Without this a power cut after the rename can still bring back the old directory entry.
bool syncFolderOf(const std::string& path) {
    // A bare file name has no parent part, so the current folder is synced instead.
    const fs::path parent = fs::path(path).parent_path();
    const int fd =
        ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // The result is kept so that the descriptor is closed whether or not the sync worked.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils files;
    return files;
}

FileUtils::FileUtils() {
    restoreDefaults();
}

void FileUtils::resetForTests() {
    restoreDefaults();
}

void FileUtils::restoreDefaults() {
    root_ = defaultRoot();
    searchPaths_.clear();
    source_ = std::make_unique<LocalFileSource>();
    writablePath_ = absoluteFolder(defaultWritablePath());
    interrupt_.reset();
}

// A relative root ("./cafe play" passes "--res build/release") is made absolute here: the paths
// this class hands out are read again through it (a layout found, then opened), and a relative one
// would be looked up under the root a second time. The empty root of an APK stays empty.
void FileUtils::setResourceRoot(const std::string& path) {
    std::error_code error;
    const fs::path absolute = path.empty() ? fs::path() : fs::absolute(path, error);
    root_ = path.empty() || error ? path : absolute.lexically_normal().string();
    if (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    // Erasing first keeps each path added here in the list once. With "res_cn", "res" listed,
    // adding "res" to the front gives "res", "res_cn".
    std::erase(searchPaths_, path);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), path);
    } else {
        searchPaths_.push_back(path);
    }
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
}

std::string FileUtils::resolveSearchPath(const std::string& path) const {
    const fs::path searchPath(path);
    // The root is joined at lookup time, not when the path is added, so a later setResourceRoot
    // also moves the relative search paths.
    return searchPath.is_absolute() ? path : (fs::path(root_) / searchPath).string();
}

void FileUtils::setFileSource(std::unique_ptr<FileSource> source) {
    // source_ must never be null: lookups and getFileSource dereference it unchecked.
    source_ = source ? std::move(source) : std::make_unique<LocalFileSource>();
}

// With the root "" the names come out as "res/x.png", never "./res/x.png": an APK's assets are
// named without the "./".
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    // Without this an empty name would be joined into the search folders themselves.
    if (name.empty()) return {};
    if (fs::path(name).is_absolute()) return source_->exists(name) ? name : std::string();
    // List order decides: the first path that has the file wins, even if later ones have it too.
    for (const std::string& searchPath : searchPaths_) {
        const std::string candidate = (fs::path(resolveSearchPath(searchPath)) / name).string();
        if (source_->exists(candidate)) return candidate;
    }
    const std::string underRoot = (fs::path(root_) / name).string();
    return source_->exists(underRoot) ? underRoot : std::string();
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::optional<std::vector<uint8_t>> FileUtils::readWhole(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        // Names the file as the caller asked for it, since no full path was found; the message
        // below has a path to show.
        log("FileUtils: file not found: %s", name.c_str());
        return std::nullopt;
    }
    auto bytes = source_->read(path);
    if (!bytes) log("FileUtils: cannot read %s", path.c_str());
    return bytes;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    auto bytes = readWhole(name);
    if (!bytes) return std::nullopt;
    // The bytes are copied unchanged, with no line-ending or encoding conversion.
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<uint8_t>> FileUtils::getDataFromFile(const std::string& name) const {
    return readWhole(name);
}

void FileUtils::setWritablePath(const std::string& dir) {
    writablePath_ = dir.empty() ? dir : absoluteFolder(dir);
}

std::string FileUtils::getWritablePath() const {
    std::error_code error;
    fs::create_directories(writablePath_, error);
    // A failure is only logged, and the path is still returned.
    if (error)
        log("FileUtils: cannot create %s: %s", writablePath_.c_str(), error.message().c_str());
    std::string path = writablePath_;
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

void FileUtils::setWriteInterruptForTests(std::optional<WriteInterrupt> interrupt) {
    interrupt_ = std::move(interrupt);
}

bool FileUtils::writeTemporary(const std::string& tmp, const std::string& data) {
    // O_TRUNC clears what an interrupted save may have left under the same temporary name.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t firstPart = data.size();
    if (interrupt_ && interrupt_->atFraction < 1.0) {
        // The hook splits the write in two. At fraction 0.5, 101 bytes give 50 before stop() and
        // 51 after it.
        firstPart = static_cast<size_t>(std::floor(interrupt_->atFraction * data.size()));
    }
    bool ok = writeAll(fd, data.data(), firstPart);
    // The first part is shorter than the data only if the branch above ran, so interrupt_ is known
    // to be set here.
    if (ok && firstPart < data.size()) {
        interrupt_->stop();
        ok = writeAll(fd, data.data() + firstPart, data.size() - firstPart);
    }
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    ok = ok && ::fsync(fd) == 0;
    // The close stands left of && so that the descriptor is released even after a failed write.
    return ::close(fd) == 0 && ok;
}

bool FileUtils::writeStringToFileAtomically(const std::string& path, const std::string& data,
                                            std::string* error) {
    const auto fail = [&](const char* what, const std::string& name) {
        // The message is built before unlink, which may overwrite errno.
        const std::string fault = std::string(what) + " " + name + ": " + std::strerror(errno);
        ::unlink((path + ".tmp").c_str());
        if (error != nullptr) {
            *error = fault;
        } else {
            log("FileUtils: %s", fault.c_str());
        }
        return false;
    };
    const std::string tmp = path + ".tmp";
    if (!writeTemporary(tmp, data)) return fail("cannot write", tmp);
    if (interrupt_ && interrupt_->atFraction >= 1.0) interrupt_->stop();
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system, where it replaces the old file in a single step.
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot replace", path);
    // By now the new content is already in place under its final name, so a failed folder sync is
    // logged and the save still counts as done.
    if (!syncFolderOf(path)) log("FileUtils: cannot sync the folder of %s", path.c_str());
    return true;
}

}  // namespace engine
