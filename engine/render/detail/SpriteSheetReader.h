// Reads the frames of a sprite-sheet property list (the common "frames" + "metadata" layout,
// formats 0 to 3) into plain records; the cache turns them into sprite frames.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/PropertyList.h"

namespace engine::detail {

struct SheetFrame {
    std::string name;
    Rect rect;  // texture pixels, unrotated size
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::vector<std::string> aliases;
};

struct SheetData {
    std::vector<SheetFrame> frames;
    std::string textureFile;  // from the metadata, relative to the sheet; may be empty
};

// Empty, with the frame and the fault in `fault`, when an entry is broken.
[[nodiscard]] std::optional<SheetData> readSpriteSheet(const PlistValue& root, std::string& fault);

}  // namespace engine::detail
