// Generated demo pictures.
#include "engine/render/detail/DemoArt.h"

#include <cstdlib>

#include "engine/render/Image.h"

namespace engine::detail {
namespace {

// Paints small pictures pixel by pixel into an Image and makes a texture from each. The gradient
// blends its colours channel by channel, while the arrow asks a shape test about every pixel.
uint8_t mix(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - a) * t);
}

bool insideArrow(int x, int y, int size) {
    // For size 64, mid is 32, shaft 8 and head 40: the shaft fills x 9 to 39 and y 24 to 40, and
    // the head narrows from a half height of 32 at x 40 to 1 at x 63.
    const int mid = size / 2, shaft = size / 8, head = size * 5 / 8;
    if (x < head) return x > size / 8 && std::abs(y - mid) <= shaft;
    return std::abs(y - mid) <= (size - x) * mid / (size - head);
}

}  // namespace

Texture2D* checkerTexture(int size, int cell, Color4B a, Color4B b) {
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) image.setPixel(x, y, ((x / cell + y / cell) % 2) ? a : b);
    return Texture2D::createWithImage(image);
}

Texture2D* gradientTexture(int w, int h, Color4B left, Color4B right) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Dividing by w - 1 lets the last column reach the right colour exactly; w and h must
            // be at least 2.
            const float t = static_cast<float>(x) / static_cast<float>(w - 1);
            const auto alpha = static_cast<uint8_t>(255 - 127 * y / (h - 1));
            image.setPixel(
                x, y,
                {mix(left.r, right.r, t), mix(left.g, right.g, t), mix(left.b, right.b, t), alpha});
        }
    }
    return Texture2D::createWithImage(image);
}

Texture2D* arrowTexture(int size, Color4B color) {
    Image image(size, size);
    const int dot = size / 6;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (insideArrow(x, y, size)) image.setPixel(x, y, color);
            // Set after the arrow, so the dot wins where they overlap.
            if (x < dot && y < dot) image.setPixel(x, y, {40, 40, 40, 255});
        }
    }
    return Texture2D::createWithImage(image);
}

}  // namespace engine::detail
