// Loading, pixel access, counting and saving of in-memory RGBA images.
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/detail/PngWriter.h"

namespace engine {
namespace {

// Keeps an image as one tightly packed block of width x height x 4 bytes and moves it between
// files, SDL surfaces and memory. Loading finds the path, decodes the file and passes the surface
// to fromSurface(), which converts it to one byte order and copies it in. Saving goes the other
// way, wrapping the same block as a surface. Pixel access and counting compute offsets into the
// block, so its length must always match the dimensions. When no format is given, the file
// extension decides, whatever its case.
bool endsWithIgnoringCase(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size()) return false;
    return std::equal(tail.rbegin(), tail.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

// A negative size becomes 0 and gives an empty image. The pixel count uses the clamped members, so
// width_ and height_ must stay declared before pixels_.
Image::Image(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

Image::Image(int width, int height, std::vector<uint8_t> rgba)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(std::move(rgba)) {
    // Forces the length to match the size: a 2 x 2 image needs 16 bytes, so a shorter buffer is
    // filled up with transparent black and a longer one is cut.
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4, 0);
}

SDL_Surface* Image::loadSurface(const std::string& name, std::string& path) {
    path = FileUtils::instance().fullPathForFilename(name);
    if (path.empty()) {
        log("Image: cannot find '%s'", name.c_str());
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) log("Image: cannot decode '%s': %s", path.c_str(), IMG_GetError());
    return surface;
}

std::unique_ptr<Image> Image::load(const std::string& name) {
    std::string path;
    SDL_Surface* surface = loadSurface(name, path);
    if (!surface) return nullptr;
    std::unique_ptr<Image> image = fromSurface(surface);
    SDL_FreeSurface(surface);
    if (!image) {
        log("Image: cannot convert '%s': %s", path.c_str(), SDL_GetError());
        return nullptr;
    }
    image->path_ = path;
    return image;
}

std::unique_ptr<Image> Image::fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // A decoded PNG with alpha is RGBA already: its rows are taken as they are.
    const bool rgbaAlready = surface->format->format == SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* rgba =
        rgbaAlready ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    auto image = std::make_unique<Image>();
    image->width_ = rgba->w;
    image->height_ = rgba->h;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    SDL_LockSurface(rgba);
    const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
    if (static_cast<size_t>(rgba->pitch) == rowBytes) {
        image->pixels_.assign(rows, rows + rowBytes * rgba->h);
    } else {
        image->pixels_.reserve(rowBytes * rgba->h);
        for (int y = 0; y < rgba->h; ++y) {
            const uint8_t* row = rows + static_cast<size_t>(rgba->pitch) * y;
            image->pixels_.insert(image->pixels_.end(), row, row + rowBytes);
        }
    }
    SDL_UnlockSurface(rgba);
    if (!rgbaAlready) SDL_FreeSurface(rgba);
    return image;
}

Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. Widening y first keeps the
    // product out of int range limits.
    const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    p[0] = color.r, p[1] = color.g, p[2] = color.b, p[3] = color.a;
}

// ---------------------------------------------------------------- counting

AlphaCount Image::countByAlpha(uint8_t threshold, const Rect& pixelRegion) const {
    // Fractions are cut off, so 10.9 becomes 10. The far edges are clamped to no less than the
    // near ones: for a region from x = 120 to 150 on an image 100 wide, both become 100 and the
    // counts are zero, not negative.
    const int x0 = std::clamp(static_cast<int>(pixelRegion.getMinX()), 0, width_);
    const int y0 = std::clamp(static_cast<int>(pixelRegion.getMinY()), 0, height_);
    const int x1 = std::clamp(static_cast<int>(pixelRegion.getMaxX()), x0, width_);
    const int y1 = std::clamp(static_cast<int>(pixelRegion.getMaxY()), y0, height_);
    size_t above = 0;
    for (int y = y0; y < y1; ++y) {
        const uint8_t* alpha = pixels_.data() + (static_cast<size_t>(y) * width_ + x0) * 4 + 3;
        // The pointer starts on an alpha byte and steps a whole pixel. The comparison is strict,
        // so threshold 255 counts nothing as above.
        for (int x = x0; x < x1; ++x, alpha += 4) above += *alpha > threshold;
    }
    const size_t total = static_cast<size_t>(x1 - x0) * (y1 - y0);
    return {above, total - above};
}

AlphaCount Image::countByAlpha(uint8_t threshold) const {
    return countByAlpha(threshold,
                        Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)));
}

// ---------------------------------------------------------------- saving

SDL_Surface* Image::wrapAsSurface() const {
    // SDL only reads through the pointer when saving.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_,
                                              32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
}

bool Image::saveToFile(const std::string& path, ImageFormat format, int jpegQuality) const {
    if (empty()) {
        log("Image: nothing to save to '%s'", path.c_str());
        return false;
    }
    if (format == ImageFormat::PNG) {
        std::string why;
        const bool written = detail::writePng(path, width_, height_, pixels_.data(), why);
        if (!written) log("Image: cannot write '%s': %s", path.c_str(), why.c_str());
        return written;
    }
    SDL_Surface* surface = wrapAsSurface();
    int result = -1;
    if (surface) {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
        result = rgb ? IMG_SaveJPG(rgb, path.c_str(), jpegQuality) : -1;
        SDL_FreeSurface(rgb);
    }
    SDL_FreeSurface(surface);
    if (result != 0) log("Image: cannot write '%s': %s", path.c_str(), SDL_GetError());
    return result == 0;
}

bool Image::saveToFile(const std::string& path) const {
    const bool jpeg = endsWithIgnoringCase(path, ".jpg") || endsWithIgnoringCase(path, ".jpeg");
    return saveToFile(path, jpeg ? ImageFormat::JPEG : ImageFormat::PNG);
}

}  // namespace engine
