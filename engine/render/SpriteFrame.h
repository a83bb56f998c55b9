// A piece of a texture shown by a sprite: the rectangle in texture pixels (its size unrotated),
// whether the sheet stores it turned a quarter clockwise, and for trimmed frames the offset of
// the trimmed rectangle from the centre of the original picture and the original size.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // The whole texture when the rectangle is empty.
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          Vec2 offset, Size originalSize);
    bool init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

    [[nodiscard]] Texture2D* getTexture() const { return texture_.get(); }
    [[nodiscard]] const Rect& getRect() const { return rect_; }
    [[nodiscard]] bool isRotated() const { return rotated_; }
    // Offset of the trimmed rectangle's centre from the original's centre, y up.
    [[nodiscard]] Vec2 getOffset() const { return offset_; }
    [[nodiscard]] Size getOriginalSize() const { return originalSize_; }

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
