// Sprite frames.
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

// Builds sprite frames through a chain of factories: a file becomes a texture through the texture
// cache, an empty rectangle becomes the whole texture, and the last step makes the autoreleased
// frame. A file that cannot be loaded arrives as a null texture and ends in a null frame.
SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::instance().addImage(file), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    // One side of zero or less is enough to count as empty: (10, 10, 0, 32) on a 64x64 texture
    // becomes (0, 0, 64, 64).
    const Rect whole =
        rect.size.width > 0 && rect.size.height > 0
            ? rect
            : Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height);
    return createWithTexture(texture, whole, false, {}, whole.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            Vec2 offset, Size originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                       Size originalSize) {
    if (!texture) return false;
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    // Without a usable original size the frame counts as untrimmed.
    originalSize_ = originalSize.width > 0 && originalSize.height > 0 ? originalSize : rect.size;
    return true;
}

}  // namespace engine
