// Pictures made in code for the render demo, so it needs no asset files.
#pragma once

#include "engine/render/Texture2D.h"

namespace engine::detail {

// Squares of two colours, `cell` pixels each.
[[nodiscard]] Texture2D* checkerTexture(int size, int cell, Color4B a, Color4B b);
// Left to right from one colour to another, top to bottom from opaque to half transparent.
[[nodiscard]] Texture2D* gradientTexture(int w, int h, Color4B left, Color4B right);
// An arrow pointing right on a transparent ground, with a dot in its top-left corner, so flips
// and turns show.
[[nodiscard]] Texture2D* arrowTexture(int size, Color4B color);

}  // namespace engine::detail
