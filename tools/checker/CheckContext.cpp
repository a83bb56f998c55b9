// File lookups and fault reporting shared by every check.
#include "tools/checker/CheckContext.h"

#include <filesystem>

#include "engine/core/FileUtils.h"
#include "engine/render/Image.h"
#include "tools/checker/LogTap.h"

namespace snack::checker {

namespace fs = std::filesystem;

// Turns the names found in resource files into full paths, and problems with them into faults. The
// constructor points the engine's one FileUtils instance at the root and useFolder() sets the
// search order, so find() and the fault functions built on it answer for the folder chosen last.
// As that instance is shared, a second context would redirect the lookups of the first. Picture
// sizes are kept by full path, which stays right when the folder changes.
CheckContext::CheckContext(const std::string& root, Faults& faults) : faults_(faults) {
    root_ = fs::absolute(root).lexically_normal().string();
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
    engine::FileUtils::instance().setResourceRoot(root_);
    useFolder("res");
}

void CheckContext::useFolder(const std::string& top) {
    folder_ = top;
    // "res_cn" gives res_cn then res; "res" gives res alone, not twice.
    std::vector<std::string> paths{"res"};
    if (top != "res") paths.insert(paths.begin(), top);
    engine::FileUtils::instance().setSearchPaths(paths);
}

std::string CheckContext::absolute(const std::string& relative) const {
    return root_ + "/" + relative;
}

std::string CheckContext::relative(std::string text) const {
    const std::string prefix = root_ + "/";
    // Searches again from the same place, as erasing moves the rest up. With root /a/b,
    // "/a/b/res/x.png" becomes "res/x.png".
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
        text.erase(at, prefix.size());
    }
    return text;
}

std::string CheckContext::find(const std::string& name) const {
    return engine::FileUtils::instance().fullPathForFilename(name);
}

std::string CheckContext::fileFault(const std::string& name) const {
    if (name.empty()) return "names no file";
    return find(name).empty() ? relative(name) + " does not exist" : std::string();
}

std::optional<std::pair<int, int>> CheckContext::pictureSize(const std::string& name) {
    const std::string path = find(name);
    if (path.empty()) return std::nullopt;
    auto it = pictures_.find(path);
    if (it == pictures_.end()) {
        LogTap quiet;
        std::optional<std::pair<int, int>> size;
        if (const auto image = engine::Image::load(path); image && !image->empty()) {
            size.emplace(image->getWidth(), image->getHeight());
        }
        // A failed decode is stored too, as an empty size, so a broken picture is not decoded
        // again.
        it = pictures_.emplace(path, size).first;
    }
    return it->second;
}

std::string CheckContext::imageFault(const std::string& name) {
    // Missing is tested first, because pictureSize() gives none both for a missing file and for
    // one that cannot be decoded.
    if (std::string missing = fileFault(name); !missing.empty()) return missing;
    if (pictureSize(name)) return {};
    return relative(name) + " is not a picture that can be decoded";
}

std::string CheckContext::fontFault(const std::string& name) const {
    if (!find(name).empty() || !find("fonts/" + name).empty()) return {};
    return name + " does not exist (looked for as given and under fonts/)";
}

void CheckContext::fault(const std::string& file, const std::string& place,
                         const std::string& message) {
    faults_.add(relative(file), place, message);
}

void CheckContext::engineFault(const std::string& line) {
    faults_.addLine(relative(line));
}

}  // namespace snack::checker
