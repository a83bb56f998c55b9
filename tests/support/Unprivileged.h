// Runs a check as a user who is not root, where file permissions hold: root reads a file of mode
// 000 and renames in a read-only folder all the same, so the branches for a player's phone that
// refuses them are only reached this way. As root the check runs in a child process that takes
// the ids of "nobody" (65534) and is given the folder it works in; as any other user it runs in
// a child all the same, as that user.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

inline constexpr uid_t kNobody = 65534;

// What the check returned (empty: it held), or nothing when no unprivileged child could be
// started here, with the reason in `why`.
inline std::optional<std::string> runUnprivileged(const std::string& folder,
                                                  const std::function<std::string()>& check,
                                                  std::string& why) {
    const bool root = ::geteuid() == 0;
    if (root && ::chown(folder.c_str(), kNobody, kNobody) != 0) {
        why = "cannot hand " + folder + " to uid 65534: " + std::strerror(errno);
        return std::nullopt;
    }
    int pipe[2];
    if (::pipe(pipe) != 0) {
        why = std::string("no pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string result;
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 ||
                     ::setuid(kNobody) != 0 || ::geteuid() == 0)) {
            result = std::string("\1cannot leave root: ") + std::strerror(errno);
        } else {
            result = check();
        }
        (void)!::write(pipe[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string result;
    std::array<char, 4096> buffer{};
    for (ssize_t n; (n = ::read(pipe[0], buffer.data(), buffer.size())) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        result.append(buffer.data(), static_cast<size_t>(n));
    }
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return "the check's process did not end normally";
    }
    if (result.starts_with('\1')) {
        why = result.substr(1);
        return std::nullopt;
    }
    return result;
}

}  // namespace testing_support
