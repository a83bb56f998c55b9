// A scene for checking the renderer by eye (not part of the game): generated sprites turning
// and flipped, an opacity cascade, tinting, outlined and wrapped text in two scripts, draw-node
// shapes, a render texture with holes erased out of it, and character-map digits.
#pragma once

namespace engine {

class Scene;

// Laid out for the director's design size (made for 960 x 640). Null when the renderer is not
// started (see RenderSystem.h).
[[nodiscard]] Scene* createRenderDemoScene();

}  // namespace engine
