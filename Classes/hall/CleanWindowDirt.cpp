// The window's dirt layer: drawn once into its render texture, erased by a transparent disc
// that replaces the pixels instead of blending over them, and counted on release.
#include "hall/CleanWindowDirt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace snack {
namespace {
constexpr unsigned kEraserSegments = 50;
// Sweeps this far apart leave no strip between them that the eraser's disc misses.
constexpr float kSweepSpacing = CleanWindowDirt::kEraserRadius * 1.6f;
// A band with less than one in this many of its pixels dirty is not worth a sweep: with every
// band below it the glass is well under the tenth that counts as clean.
constexpr long kNoticeableDivisor = 50;
}  // namespace

bool CleanWindowDirt::build(engine::Node* placeholder, const char* picture) {
    if (!placeholder || !placeholder->getParent()) return false;
    placeholder->setVisible(false);
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) return false;
    const engine::Size size = sprite->getContentSize();
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    texture_ =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture_) return false;
    texture_->begin();
    texture_->render(sprite);
    texture_->end();
    texture_->setAnchorPoint({0.5f, 0.5f});
    texture_->setPosition(placeholder->getPosition());
    placeholder->getParent()->addChild(texture_.get(), 0);
    eraser_ = engine::DrawNode::create();
    eraser_->drawSolidCircle({0, 0}, kEraserRadius, 0, kEraserSegments,
                             engine::Color4F(0, 0, 0, 0));
    // Copying the transparent disc, rather than blending it, is what takes the dirt away.
    eraser_->setBlendFunc({engine::BlendFactor::ONE, engine::BlendFactor::ZERO});
    return true;
}

void CleanWindowDirt::erase(engine::Vec2 worldPoint) {
    if (!texture_) return;
    eraser_->setPosition(texture_->getSprite()->convertToNodeSpace(worldPoint));
    texture_->begin();
    texture_->render(eraser_.get());
    texture_->end();
}

bool CleanWindowDirt::isClean() const {
    if (!texture_) return true;
    const std::unique_ptr<engine::Image> image = texture_->newImage();
    if (!image || image->empty()) return false;
    const long total = static_cast<long>(image->getWidth()) * image->getHeight();
    long left = 0;
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            if (image->getPixel(x, y).a > 0) ++left;
        }
    }
    return left * kDirtLeftDivisor < total;
}

std::vector<CleanWindowDirt::Stroke> CleanWindowDirt::strokesLeft() const {
    std::vector<Stroke> strokes;
    if (!texture_) return strokes;
    const std::unique_ptr<engine::Image> image = texture_->newImage();
    if (!image || image->empty()) return strokes;
    const int width = image->getWidth(), height = image->getHeight();
    const engine::Sprite* sprite = texture_->getSprite();
    const engine::Size size = sprite->getContentSize();
    // Image pixels count rows from the top; the sprite's own space goes up from its bottom.
    const float perPixelX = size.width / static_cast<float>(width);
    const float perPixelY = size.height / static_cast<float>(height);
    const int bands = std::max(1, static_cast<int>(std::ceil(size.height / kSweepSpacing)));
    for (int band = 0; band < bands; ++band) {
        const int top = height * band / bands, bottom = height * (band + 1) / bands;
        long dirty = 0;
        int left = width, right = -1;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < width; ++x) {
                if (image->getPixel(x, y).a == 0) continue;
                ++dirty;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (dirty * kNoticeableDivisor < static_cast<long>(width) * (bottom - top)) continue;
        const float y = size.height - perPixelY * static_cast<float>(top + bottom) / 2;
        strokes.push_back({sprite->convertToWorldSpace({perPixelX * (left + 0.5f), y}),
                           sprite->convertToWorldSpace({perPixelX * (right + 0.5f), y})});
    }
    return strokes;
}

}  // namespace snack
