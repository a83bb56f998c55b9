// An off-screen picture that nodes are drawn into: begin (or beginWithClear), render nodes as if
// the texture's points were their parent's space (origin bottom-left), end. It is shown like a
// sprite of its size, centred on its position, and can be read back, counted and saved.
//
// Pixels stay in straight alpha between sessions. Blending into pixels that are partly
// transparent needs premultiplied alpha, so a session that alpha-blends switches the pixels over
// before its first blended draw (skipped when they were just cleared) and back at end();
// sessions that only copy (the erasing brush) cost nothing extra.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Color4F.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture : public Node {
public:
    // `width` x `height` points of `pixelsPerPoint` pixels each; transparent at first. Null
    // when there is no renderer or SDL refuses.
    static RenderTexture* create(int width, int height, float pixelsPerPoint = 1);
    bool init(int width, int height, float pixelsPerPoint);
    ~RenderTexture() override;

    void begin();
    // Channels from 0 to 1.
    void beginWithClear(float r, float g, float b, float a);
    // Sets every pixel, inside a session or on its own.
    void clear(float r, float g, float b, float a);
    // Draws the node (and what is below it) into the texture with its own transform taken
    // against the texture's space; starts and ends a session around it when none is open.
    void render(Node* node);
    void end();
    [[nodiscard]] bool isDrawing() const { return ctx_ && ctx_->isActive(); }

    // The pixels as an RGBA image, rows from the top.
    [[nodiscard]] std::unique_ptr<Image> newImage();
    // Relative paths go to the writable folder. JPEG drops alpha. `done` gets the full path once
    // the file is written. False, with a log line naming the file, when it cannot be.
    bool saveToFile(const std::string& path, ImageFormat format,
                    const std::function<void(RenderTexture*, const std::string&)>& done = {});
    // Pixels of the region (texture pixels, top-left origin) by alpha, from one read-back.
    [[nodiscard]] AlphaCount countPixelsByAlpha(uint8_t threshold, const Rect& pixelRegion);
    [[nodiscard]] AlphaCount countPixelsByAlpha(uint8_t threshold);

    [[nodiscard]] Sprite* getSprite() const { return sprite_.get(); }
    [[nodiscard]] Texture2D* getTexture() const { return texture_.get(); }
    [[nodiscard]] int getPixelsWide() const { return texture_ ? texture_->getPixelsWide() : 0; }
    [[nodiscard]] int getPixelsHigh() const { return texture_ ? texture_->getPixelsHigh() : 0; }

    // The sprite showing the texture is a child that stays.
    void removeAllChildrenWithCleanup(bool cleanup) override;
    [[nodiscard]] const char* typeName() const override { return "RenderTexture"; }

private:
    [[nodiscard]] bool openContext();
    void toPremultiplied();
    void toStraight();
    template <class Fn>
    void withTargetBound(Fn&& fn);

    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    std::unique_ptr<RenderContext> ctx_;
    Size points_;
    bool premultiplied_ = false;
    // Every pixel is (0, 0, 0, 0) or opaque, where both alpha forms agree.
    bool trivialPixels_ = true;
};

}  // namespace engine
