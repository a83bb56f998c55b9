// A picture on the renderer: an SDL_Texture with its size. Pixels are kept with straight
// (not premultiplied) alpha everywhere, because SDL's fixed blend modes expect it.
// One texture pixel is one point.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    // Null, with a log line, when there is no renderer or SDL refuses.
    static Texture2D* createWithImage(const Image& image) {
        return createAutoreleased<Texture2D>(image);
    }
    // Copies the surface's pixels.
    static Texture2D* createWithSurface(SDL_Surface* surface) {
        return createAutoreleased<Texture2D>(surface);
    }
    // A texture that can be drawn into (render textures).
    static Texture2D* createRenderTarget(int pixelsWide, int pixelsHigh) {
        return createAutoreleased<Texture2D>(pixelsWide, pixelsHigh);
    }
    // A picture file of a known size that is decoded when it is first drawn: a screen loads
    // every picture of its layout, and many of them (hidden panels, later steps) are never
    // drawn at all, or not before the player gets there.
    static Texture2D* createDecodedOnFirstUse(const std::string& path, int pixelsWide,
                                              int pixelsHigh) {
        return createAutoreleased<Texture2D>(path, pixelsWide, pixelsHigh);
    }

    Texture2D();
    ~Texture2D() override;
    bool init(const Image& image);
    bool init(SDL_Surface* surface);
    bool init(int pixelsWide, int pixelsHigh);
    bool init(const std::string& path, int pixelsWide, int pixelsHigh);  // decoded on first use

    // Decodes a file picture that was waiting to be drawn (a failure is logged once and leaves
    // the texture empty: it draws nothing).
    [[nodiscard]] SDL_Texture* getSdlTexture() const {
        if (!texture_ && !pendingPath_.empty()) decodePending();
        return texture_;
    }
    [[nodiscard]] int getPixelsWide() const { return width_; }
    [[nodiscard]] int getPixelsHigh() const { return height_; }
    [[nodiscard]] Size getContentSize() const {
        return {static_cast<float>(width_), static_cast<float>(height_)};
    }
    [[nodiscard]] bool isRenderTarget() const { return renderTarget_; }
    // Replaces every pixel; the image must have the texture's size.
    bool updatePixels(const Image& image);

    // Smooth (linear) or crisp (nearest) sampling when scaled.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    // Where the texture was loaded from, when it came from a file.
    void setFilePath(const std::string& path) { path_ = path; }
    [[nodiscard]] const std::string& getFilePath() const { return path_; }

    // The renderer is going away: its textures die with it, so drop ours first.
    void releaseSdlTexture();

private:
    bool adopt(SDL_Texture* texture, const char* what);
    void decodePending() const;

    // Mutable for the decoding on first use, which getSdlTexture() does.
    mutable SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    bool renderTarget_ = false;
    SDL_ScaleMode scaleMode_ = SDL_ScaleModeLinear;
    std::string path_;
    mutable std::string pendingPath_;  // the file still to decode
};

}  // namespace engine
