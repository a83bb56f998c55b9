// Pixels in memory: RGBA, 8 bits a channel, straight alpha, rows from the top. Loaded from PNG or
// JPEG through the file search, read back from render textures, saved as PNG or as JPEG.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace engine {

enum class ImageFormat { PNG, JPEG };

// Pixels of a region split by an alpha threshold.
struct AlphaCount {
    size_t above = 0;      // alpha > threshold
    size_t atOrBelow = 0;  // alpha <= threshold
};

class Image {
public:
    Image() = default;
    // Transparent black pixels.
    Image(int width, int height);
    // `rgba` holds width x height x 4 bytes.
    Image(int width, int height, std::vector<uint8_t> rgba);

    // The file is found through the search paths; a missing or undecodable file gives null and
    // a log line naming it.
    [[nodiscard]] static std::unique_ptr<Image> load(const std::string& name);
    // Copies any SDL surface (converting its format).
    [[nodiscard]] static std::unique_ptr<Image> fromSurface(SDL_Surface* surface);
    // The decoded file as SDL gives it (the caller frees it), with the path the search found;
    // null, with the same log lines as load(), when it is missing or undecodable.
    [[nodiscard]] static SDL_Surface* loadSurface(const std::string& name, std::string& path);

    [[nodiscard]] int getWidth() const { return width_; }
    [[nodiscard]] int getHeight() const { return height_; }
    [[nodiscard]] bool empty() const { return width_ == 0 || height_ == 0; }
    [[nodiscard]] const uint8_t* getData() const { return pixels_.data(); }
    [[nodiscard]] uint8_t* getData() { return pixels_.data(); }
    [[nodiscard]] size_t getDataLength() const { return pixels_.size(); }
    [[nodiscard]] const std::string& getFilePath() const { return path_; }
    // Column x, row y from the top; outside the image gives transparent black.
    [[nodiscard]] Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, Color4B color);

    // PNG keeps alpha; JPEG drops it (pixels are written as they are, without blending).
    // False, with a log line naming the file, when it could not be written.
    bool saveToFile(const std::string& path, ImageFormat format, int jpegQuality = 90) const;
    // The format from the extension (".jpg"/".jpeg" for JPEG, anything else PNG).
    bool saveToFile(const std::string& path) const;

    // Pixels inside `pixelRegion` (x, y from the top-left, clamped to the image) by alpha.
    [[nodiscard]] AlphaCount countByAlpha(uint8_t threshold, const Rect& pixelRegion) const;
    [[nodiscard]] AlphaCount countByAlpha(uint8_t threshold) const;

private:
    [[nodiscard]] SDL_Surface* wrapAsSurface() const;

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    std::string path_;
};

}  // namespace engine
