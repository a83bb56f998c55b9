// The album's list: one path a line in the settings store.
#include "side/PhotoAlbum.h"

#include <filesystem>
#include <sstream>

#include "engine/core/UserDefault.h"

namespace snack {

namespace {

// Keeps the list as text, one path a line, which add() reads, changes and writes back whole and
// photos() filters without altering it.
std::vector<std::string> stored() {
    std::vector<std::string> paths;
    std::istringstream lines(engine::UserDefault::instance().getStringForKey(PhotoAlbum::kSaveKey));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) paths.push_back(line);
    }
    return paths;
}

}  // namespace

void PhotoAlbum::add(const std::string& fullPath) {
    // A line break inside a path would come back as two entries.
    if (fullPath.empty() || fullPath.find('\n') != std::string::npos) return;
    std::vector<std::string> paths = stored();
    // Adding a known path moves it to the front: A, B, C plus C becomes C, A, B.
    std::erase(paths, fullPath);
    paths.insert(paths.begin(), fullPath);
    if (paths.size() > kMaxPhotos) paths.resize(kMaxPhotos);
    std::string text;
    for (const std::string& path : paths) text += path + "\n";
    engine::UserDefault::instance().setStringForKey(kSaveKey, text);
    engine::UserDefault::instance().flush();
}

std::vector<std::string> PhotoAlbum::photos() {
    std::vector<std::string> present;
    for (const std::string& path : stored()) {
        // With an error code a missing or unreadable path is skipped, not thrown.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) present.push_back(path);
    }
    return present;
}

}  // namespace snack
