// The file is checked before it is opened, and again once open (it may have been swapped in
// between); O_NONBLOCK keeps even that open from waiting on a FIFO.
#include "engine/core/detail/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace engine::detail {
namespace {

SettingsFileRead unusable(std::string problem) {
    return {SettingsFileRead::Status::Unusable, {}, std::move(problem)};
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string cannotRead() {
    return std::string("cannot be read: ") + std::strerror(errno);
}

// Reads to the end; false on a read error.
bool readAll(int fd, std::string& into) {
    std::array<char, 16384> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        into.append(buffer.data(), static_cast<size_t>(got));
    }
}

}  // namespace

SettingsFileRead readSettingsFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? SettingsFileRead{} : unusable(cannotRead());
    }
    if (!S_ISREG(info.st_mode)) return unusable("it is " + kindOf(info.st_mode));
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return unusable(cannotRead());
    SettingsFileRead result{SettingsFileRead::Status::Read, {}, {}};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = unusable("it is " + kindOf(info.st_mode));
    } else if (!readAll(fd, result.bytes)) {
        result = unusable(cannotRead());
    }
    ::close(fd);
    return result;
}

}  // namespace engine::detail
