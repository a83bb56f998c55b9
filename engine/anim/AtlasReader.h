// Reads the common text texture-atlas format (the one skeleton editors export beside their
// JSON): pages with size, format, filter and repeat, then regions with rotate, xy, size, orig,
// offset and index. docs/formats.md ("Skeletons") lists the subset.
#pragma once

#include <optional>
#include <string>

#include "engine/anim/AtlasData.h"

namespace engine {

// The atlas in `text`; empty, with "<fileName>: line N: <what is wrong>" in `fault`, when the
// text is broken.
[[nodiscard]] std::optional<AtlasData> parseAtlas(const std::string& text,
                                                  const std::string& fileName, std::string& fault);

}  // namespace engine
