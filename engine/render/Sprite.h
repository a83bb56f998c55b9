// A textured rectangle: a whole texture, a rectangle of one, or a sprite frame (trimmed and
// rotated sheet entries included). Anchored at its centre; flips mirror the picture inside the
// node without moving it; the node's colour and opacity tint it. A content size other than the
// picture's stretches the picture to fill it.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite: draws nothing until it gets a texture.
    static Sprite* create();
    // Null (with a log line naming the file) when the file is missing or broken.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache; null, with a log line, when it is not there.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // --- what is shown ---
    // Keeps the texture rectangle, or takes the whole texture when there was none.
    virtual void setTexture(Texture2D* texture);
    // The whole picture of the file; false (and nothing changes) when it cannot be loaded.
    bool setTexture(const std::string& file);
    [[nodiscard]] Texture2D* getTexture() const { return texture_.get(); }
    // The rectangle (texture pixels) shown; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize);
    [[nodiscard]] const Rect& getTextureRect() const { return rect_; }
    [[nodiscard]] bool isTextureRectRotated() const { return rectRotated_; }
    virtual void setSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache; false when it is not there.
    bool setSpriteFrame(const std::string& frameName);
    // A new frame describing what is shown now.
    [[nodiscard]] SpriteFrame* getSpriteFrame() const;
    [[nodiscard]] bool isFrameDisplayed(SpriteFrame* frame) const;

    // --- look ---
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    [[nodiscard]] bool isFlippedX() const { return flippedX_; }
    [[nodiscard]] bool isFlippedY() const { return flippedY_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return blend_; }
    void setContentSize(Size size) override;

    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "Sprite"; }

protected:
    // The four corners in node space with their texture coordinates (colour left white).
    [[nodiscard]] const Vertex (&getQuad() const)[4];

private:
    void rebuildQuad() const;
    void placeCorners() const;
    void mapTexture() const;

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 frameOffset_;  // of the trimmed rectangle's centre, y up
    Size untrimmedSize_;
    bool flippedX_ = false, flippedY_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    mutable Vertex quad_[4];
    mutable bool quadDirty_ = true;
};

}  // namespace engine
