// Textures by file, loaded once and shared. It also holds the SDL_Renderer every texture is
// made on: the platform sets it after creating the renderer and clears it (setRenderer(null))
// before destroying it, which drops the SDL side of every texture still alive.
#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureCache {
public:
    // Never destroyed: textures freed during static destruction still reach it.
    static TextureCache& instance();

    void setRenderer(SDL_Renderer* renderer);
    [[nodiscard]] SDL_Renderer* getRenderer() const { return renderer_; }

    // The texture of a file found through the search paths, loaded the first time; null, with
    // a log line naming the file, when it is missing or broken.
    Texture2D* addImage(const std::string& name);
    // Keeps a texture made elsewhere under a key of the caller's choice.
    void addTexture(Texture2D* texture, const std::string& key);
    [[nodiscard]] Texture2D* getTextureForKey(const std::string& name) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    [[nodiscard]] size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    [[nodiscard]] std::string keyFor(const std::string& name) const;

    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
