// The size of a PNG file from its header, without decoding it.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine::detail {

// The width and height of a whole PNG file: the signature and the header chunk at the start,
// and the end chunk at the end (a file cut short has none). Nothing for anything else.
std::optional<std::pair<int, int>> wholePngSize(const std::string& path);

}  // namespace engine::detail
