// The texture cache, keyed by the full path the file search found.
#include "engine/render/TextureCache.h"

#include "engine/core/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/detail/LiveTextures.h"
#include "engine/render/detail/PngHeader.h"

namespace engine {

// Shares one texture per file and holds the renderer that Texture2D asks for when it creates one.
// A renderer must therefore be set before the first image is added. Files are keyed by their
// resolved path, textures from elsewhere by the caller's key, and lookups try both.
TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache();
    return *cache;
}

void TextureCache::setRenderer(SDL_Renderer* renderer) {
    // Setting the same renderer again must not throw away its textures.
    if (renderer == renderer_) return;
    // Textures of the old renderer cannot be drawn on the new one.
    removeAllTextures();
    // Clearing the map is not enough: textures still referenced elsewhere survive it and have to
    // lose their SDL side too.
    detail::LiveTextures::instance().releaseAllSdlTextures();
    renderer_ = renderer;
}

std::string TextureCache::keyFor(const std::string& name) const {
    const std::string path = FileUtils::instance().fullPathForFilename(name);
    return path.empty() ? name : path;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    const std::string found = FileUtils::instance().fullPathForFilename(name);
    const std::string& key = found.empty() ? name : found;
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    // A whole PNG waits to be decoded until it is drawn; other files (and any PNG while there
    // is no renderer to make textures on) are decoded now.
    if (renderer_ && !found.empty()) {
        if (const auto size = detail::wholePngSize(found)) {
            Texture2D* texture =
                Texture2D::createDecodedOnFirstUse(found, size->first, size->second);
            textures_[key] = texture;
            return texture;
        }
    }
    // Straight from the decoded surface to the texture: one conversion, no Image in between.
    std::string path;
    SDL_Surface* surface = Image::loadSurface(name, path);
    if (!surface) return nullptr;
    Texture2D* texture = Texture2D::createWithSurface(surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    texture->setFilePath(path);
    textures_[key] = texture;
    return texture;
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (texture) textures_[key] = texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(keyFor(name));
    // Finds a texture added under a plain key when that name also resolves to a file path.
    if (it == textures_.end()) it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    // Goes through all entries, as one texture may be stored under several keys.
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeTextureForKey(const std::string& name) {
    if (textures_.erase(keyFor(name)) == 0) textures_.erase(name);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_,
                  [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

}  // namespace engine
