// Reading the frame names of sprite sheets, once per file.
#include "tools/checker/SheetIndex.h"

#include "tools/checker/LogTap.h"

namespace snack::checker {

// Keeps the frame names of each sheet under its full path, read at the first framesOf() call for
// it. anySheetHas() loads nothing itself and sees only what those calls have gathered.
bool SheetIndex::isSheet(const engine::PlistValue& root) {
    const engine::PlistValue* frames = root.find("frames");
    return frames && frames->isDict();
}

const std::set<std::string>* SheetIndex::framesOf(const std::string& path) {
    auto it = sheets_.find(path);
    if (it == sheets_.end()) {
        LogTap quiet;
        std::string fault;
        std::optional<std::set<std::string>> names;
        const std::optional<engine::PlistValue> root = engine::loadPropertyList(path, fault);
        if (root && isSheet(*root)) {
            names.emplace();
            for (const auto& entry : root->find("frames")->entries()) names->insert(entry.first);
        }
        // A file that is no readable sheet is stored too, as an empty optional, so it is not read
        // again.
        it = sheets_.emplace(path, std::move(names)).first;
    }
    // The pointer stays good while more sheets are added, since map entries do not move.
    return it->second ? &*it->second : nullptr;
}

bool SheetIndex::anySheetHas(const std::string& frame) const {
    for (const auto& [path, names] : sheets_) {
        if (names && names->count(frame)) return true;
    }
    return false;
}

}  // namespace snack::checker
