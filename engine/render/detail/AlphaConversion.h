// Between straight and premultiplied alpha, in place, for the rows of ARGB8888 or RGBA pixels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::detail {

// Colour channels times alpha.
void premultiplyArgb(uint32_t* pixels, size_t count);
// Colour channels divided by alpha (transparent pixels become transparent black).
void unpremultiplyArgb(uint32_t* pixels, size_t count);

}  // namespace engine::detail
