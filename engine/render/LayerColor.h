// A rectangle of one colour filling its content size: the full window unless told otherwise.
// Its colour and opacity are the node's, so fades and tints act on it directly.
#pragma once

#include "engine/core/Scene.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/RenderContext.h"

namespace engine {

class LayerColor : public Layer {
public:
    // Transparent black, the window's size.
    static LayerColor* create();
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);

    bool init() override;
    bool init(Color4B color);
    bool init(Color4B color, float width, float height);

    void changeWidth(float width) { setContentSize({width, getContentSize().height}); }
    void changeHeight(float height) { setContentSize({getContentSize().width, height}); }
    void changeWidthAndHeight(float width, float height) { setContentSize({width, height}); }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return blend_; }

    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "LayerColor"; }

private:
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace engine
