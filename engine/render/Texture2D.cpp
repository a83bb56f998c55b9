// Textures on the renderer that the texture cache was given. All of them use the target's own
// pixel layout (ARGB8888), so the software renderer copies rows without converting them.
#include "engine/render/Texture2D.h"

#include <SDL_image.h>

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/render/detail/LiveTextures.h"

namespace engine {
namespace {

// Creates SDL textures, fills them with pixels and gives them up again. Each init goes through
// makeTexture and then adopt, which takes ownership and sets size, blending and scaling; images
// and surfaces are then converted to this one format and copied in. Every object is listed in
// LiveTextures from construction to destruction, so its SDL texture can be dropped before the
// renderer goes, even while the object lives on.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Texture* makeTexture(int access, int w, int h) {
    SDL_Renderer* renderer = TextureCache::instance().getRenderer();
    if (!renderer || w <= 0 || h <= 0) return nullptr;
    return SDL_CreateTexture(renderer, kFormat, access, w, h);
}

bool upload(SDL_Texture* texture, const Image& image) {
    const int w = image.getWidth(), h = image.getHeight();
    // Widened before the multiplication, so the pixel count of a large image does not overflow
    // int.
    std::vector<uint32_t> converted(static_cast<size_t>(w) * h);
    if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, image.getData(), w * 4, kFormat,
                          converted.data(), w * 4) != 0) {
        return false;
    }
    return SDL_UpdateTexture(texture, nullptr, converted.data(), w * 4) == 0;
}

}  // namespace

Texture2D::Texture2D() {
    detail::LiveTextures::instance().add(this);
}

Texture2D::~Texture2D() {
    releaseSdlTexture();
    detail::LiveTextures::instance().remove(this);
}

bool Texture2D::adopt(SDL_Texture* texture, const char* what) {
    if (!texture) {
        log("Texture2D: cannot create %s: %s", what,
            TextureCache::instance().getRenderer() ? SDL_GetError() : "no renderer");
        return false;
    }
    texture_ = texture;
    SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, scaleMode_);
    return true;
}

bool Texture2D::init(const std::string& path, int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    width_ = pixelsWide;
    height_ = pixelsHigh;
    path_ = path;
    pendingPath_ = path;
    return true;
}

void Texture2D::decodePending() const {
    const std::string path = std::exchange(pendingPath_, std::string());
    SDL_Surface* decoded = IMG_Load(path.c_str());
    if (!decoded) {
        log("Texture2D: cannot decode '%s': %s", path.c_str(), IMG_GetError());
        return;
    }
    // The size was read from the file's header; a file that changed since then is refused
    // rather than drawn at a size its nodes were not laid out for.
    auto* self = const_cast<Texture2D*>(this);
    const int w = width_, h = height_;
    if (decoded->w != w || decoded->h != h || !self->init(decoded)) {
        if (decoded->w != w || decoded->h != h)
            log("Texture2D: '%s' is no longer %dx%d", path.c_str(), w, h);
        self->releaseSdlTexture();
        self->width_ = w, self->height_ = h;
    }
    SDL_FreeSurface(decoded);
}

bool Texture2D::init(const Image& image) {
    if (!adopt(makeTexture(SDL_TEXTUREACCESS_STATIC, image.getWidth(), image.getHeight()),
               "a texture from an image")) {
        return false;
    }
    setFilePath(image.getFilePath());
    // If the upload fails, the SDL texture already belongs to this object and its destructor frees
    // it.
    return upload(texture_, image);
}

bool Texture2D::init(SDL_Surface* surface) {
    if (!surface) return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kFormat, 0);
    if (!converted) return false;
    const bool made = adopt(makeTexture(SDL_TEXTUREACCESS_STATIC, converted->w, converted->h),
                            "a texture from a surface");
    // Uses the surface's own pitch because SDL may pad its rows. There is no return between the
    // conversion and the free below, so the converted copy is released on failure too.
    const bool filled =
        made && SDL_UpdateTexture(texture_, nullptr, converted->pixels, converted->pitch) == 0;
    SDL_FreeSurface(converted);
    return filled;
}

bool Texture2D::init(int pixelsWide, int pixelsHigh) {
    renderTarget_ = true;
    return adopt(makeTexture(SDL_TEXTUREACCESS_TARGET, pixelsWide, pixelsHigh), "a render target");
}

bool Texture2D::updatePixels(const Image& image) {
    if (!getSdlTexture() || image.getWidth() != width_ || image.getHeight() != height_)
        return false;
    return upload(texture_, image);
}

void Texture2D::setAntiAliasTexParameters() {
    scaleMode_ = SDL_ScaleModeLinear;
    if (texture_) SDL_SetTextureScaleMode(texture_, scaleMode_);
}

void Texture2D::setAliasTexParameters() {
    scaleMode_ = SDL_ScaleModeNearest;
    if (texture_) SDL_SetTextureScaleMode(texture_, scaleMode_);
}

void Texture2D::releaseSdlTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    pendingPath_.clear();  // its renderer is going: nothing is drawn from it any more
}

}  // namespace engine
