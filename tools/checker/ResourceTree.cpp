// Walking a top folder and sorting its files into kinds.
#include "tools/checker/ResourceTree.h"

#include <algorithm>
#include <filesystem>

namespace snack::checker {

namespace fs = std::filesystem;

namespace {
// Lists the files below a top folder and gives each a kind, which listResources() gets from
// kindOf(). The ending decides first, whatever the folder; only .json files are told apart by
// where they lie, and those of the mini-games by what lies beside them.
bool startsWith(const std::string& text, const std::string& head) {
    return text.rfind(head, 0) == 0;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

std::string withExtension(const std::string& name, const std::string& extension) {
    return fs::path(name).replace_extension(extension).string();
}

FileKind kindOf(const std::string& topFolder, const std::string& name) {
    if (endsWith(name, ".csb")) return FileKind::LAYOUT;
    if (endsWith(name, ".atlas")) return FileKind::ATLAS;
    if (endsWith(name, ".plist")) return FileKind::PLIST;
    if (!endsWith(name, ".json")) return FileKind::OTHER;
    if (startsWith(name, "skeleton/")) return FileKind::SKELETON;
    if (startsWith(name, "config/")) return FileKind::TABLE;
    if (!startsWith(name, "Minigames/")) return FileKind::OTHER;
    // "Minigames/HitMouse/HitMouseAni.json" is a SKELETON if HitMouseAni.atlas is in the same
    // folder, else a LAYOUT. This reads the disk, so topFolder must be a path that can be opened
    // from here.
    const bool atlasBeside =
        fs::is_regular_file(fs::path(topFolder) / withExtension(name, ".atlas"));
    return atlasBeside ? FileKind::SKELETON : FileKind::LAYOUT;
}

std::vector<ResourceFile> listResources(const std::string& root, const std::string& top) {
    std::vector<ResourceFile> files;
    const fs::path folder = fs::path(root) / top;
    std::error_code error;
    // The error code form makes an absent folder an empty list instead of an exception.
    if (!fs::is_directory(folder, error)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        // Forward slashes on every platform, as kindOf() compares with prefixes such as
        // "skeleton/".
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        files.push_back({top + "/" + name, name, kindOf(folder.string(), name)});
    }
    std::sort(files.begin(), files.end(),
              [](const ResourceFile& a, const ResourceFile& b) { return a.path < b.path; });
    return files;
}

}  // namespace snack::checker
