// Colour layers.
#include "engine/render/LayerColor.h"

#include "engine/core/Director.h"

namespace engine {

// Fills the node's content size with one untextured quad. The create and init overloads narrow
// down to the three-argument init, which puts colour, opacity and size into the node; draw takes
// them from the state and the content size on each call, so nothing has to be rebuilt after a
// change.
LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(Color4B color) {
    return createAutoreleased<LayerColor>(color);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init() {
    return init(Color4B{0, 0, 0, 0});
}

bool LayerColor::init(Color4B color) {
    // The window size is read once here; draw does not consult it again.
    const Size window = Director::instance().getWinSize();
    return init(color, window.width, window.height);
}

bool LayerColor::init(Color4B color, float width, float height) {
    Layer::init();
    // The colour is split: alpha becomes the node's opacity.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(RenderContext& ctx, const DrawState& state) {
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // Fully transparent is still a write when the blend copies (it erases).
    if (state.opacity == 0 && toSdlBlendMode(blend_) != SDL_BLENDMODE_NONE) return;
    const Color4B c{state.color.r, state.color.g, state.color.b, state.opacity};
    const Vertex quad[4] = {
        {{0, 0}, c}, {{size.width, 0}, c}, {{size.width, size.height}, c}, {{0, size.height}, c}};
    ctx.drawQuad(quad, state.transform, nullptr, blend_);
}

}  // namespace engine
