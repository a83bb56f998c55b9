// The frame names of the sprite sheets in the tree, so that a layout's picture
// {"frame": "coin.png", "sheet": "imgs/common.plist"} can be checked against its sheet, and one
// without a sheet against every sheet there is.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/render/PropertyList.h"

namespace snack::checker {

class SheetIndex {
public:
    // A property list is a sprite sheet when its root has a "frames" dictionary.
    [[nodiscard]] static bool isSheet(const engine::PlistValue& root);

    // The frames of the sheet at that full path; null when it is not a readable sheet.
    const std::set<std::string>* framesOf(const std::string& path);
    // Whether a sheet read so far has a frame of that name.
    [[nodiscard]] bool anySheetHas(const std::string& frame) const;

private:
    std::map<std::string, std::optional<std::set<std::string>>> sheets_;
};

}  // namespace snack::checker
