// A record kept for checks that ask "what happened since I last looked" (the sounds played, the
// host's calls): it keeps only the most recent entries, so a long session that nobody asks
// does not grow without end.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Far more than any check looks back over between two looks.
inline constexpr std::size_t kRecentLogSize = 4096;

// Appends the entry; past `keep` entries the oldest half is let go of.
template <typename T, typename U>
void appendRecent(std::vector<T>& log, U&& entry, std::size_t keep = kRecentLogSize) {
    if (log.size() >= keep)
        log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(log.size() - keep / 2));
    log.emplace_back(std::forward<U>(entry));
}

}  // namespace engine
