// The font cache.
#include "engine/render/detail/FontCache.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine::detail {

// Opens fonts on demand and hands out the same TTF_Font for the same resolved path and pixel size.
// A request starts SDL_ttf if needed, resolves the name, then looks in the map before opening the
// file. The cache owns the fonts, so callers must not close them, and pointers they hold are dead
// after clear().
FontCache& FontCache::instance() {
    static FontCache* cache = new FontCache();
    return *cache;
}

bool FontCache::ensureTtf() {
    if (ttfStarted_) return true;
    if (TTF_Init() != 0) {
        log("Label: cannot start SDL_ttf: %s", TTF_GetError());
        return false;
    }
    ttfStarted_ = true;
    return true;
}

std::string FontCache::resolve(const std::string& name) {
    const FileUtils& files = FileUtils::instance();
    std::string path = files.fullPathForFilename(name);
    // rfind from position 0 tests just the prefix, so "fonts/a.ttf" is not tried as
    // "fonts/fonts/a.ttf".
    if (path.empty() && name.rfind("fonts/", 0) != 0)
        path = files.fullPathForFilename("fonts/" + name);
    return path;
}

TTF_Font* FontCache::font(const std::string& name, int pixelSize, int face) {
    if (pixelSize <= 0 || !ensureTtf()) return nullptr;
    const std::string path = resolve(name);
    if (path.empty()) {
        if (!reportedMissing_[name]) log("Label: cannot find the font '%s'", name.c_str());
        reportedMissing_[name] = true;
        return nullptr;
    }
    const auto key = std::make_tuple(path, pixelSize, face);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, face);
    if (!font) {
        if (!reportedMissing_[path])
            log("Label: cannot open the font '%s': %s", path.c_str(), TTF_GetError());
        reportedMissing_[path] = true;
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

void FontCache::clear() {
    // Fonts must be closed before TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    reportedMissing_.clear();
    if (ttfStarted_) TTF_Quit();
    ttfStarted_ = false;
}

}  // namespace engine::detail
