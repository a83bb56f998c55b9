// The brace notation of points, sizes and rectangles in property lists: "{1,2}", "{{x,y},{w,h}}".
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine::detail {

[[nodiscard]] std::optional<Vec2> parseBracePoint(const std::string& text);
[[nodiscard]] std::optional<Size> parseBraceSize(const std::string& text);
[[nodiscard]] std::optional<Rect> parseBraceRect(const std::string& text);

}  // namespace engine::detail
