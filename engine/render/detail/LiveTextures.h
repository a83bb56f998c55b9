// Every Texture2D alive, so that the SDL textures can all be dropped before their renderer is
// destroyed (SDL frees them with it, and a later SDL_DestroyTexture would then be a double free).
#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class Texture2D;
}

namespace engine::detail {

class LiveTextures {
public:
    static LiveTextures& instance();
    void add(Texture2D* texture) { textures_.push_back(texture); }
    void remove(Texture2D* texture);
    void releaseAllSdlTextures();
    [[nodiscard]] size_t count() const { return textures_.size(); }

private:
    std::vector<Texture2D*> textures_;
};

}  // namespace engine::detail
