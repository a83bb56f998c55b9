// Open TrueType fonts by file and pixel size, shared by every label. Font files are found
// through the file search, as given or under "fonts/".
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace engine::detail {

class FontCache {
public:
    static FontCache& instance();

    // Null, with one log line naming the file, when it cannot be found or opened. The face
    // index picks one face of a font collection (.ttc).
    TTF_Font* font(const std::string& name, int pixelSize, int face = 0);
    // The full path a font name resolves to; "" when there is none.
    [[nodiscard]] static std::string resolve(const std::string& name);
    // Closes every font and SDL_ttf itself (before shutting SDL down).
    void clear();

private:
    FontCache() = default;
    bool ensureTtf();

    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> reportedMissing_;
    bool ttfStarted_ = false;
};

}  // namespace engine::detail
