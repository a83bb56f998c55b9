// A resource root for text tests: a temporary folder with res/fonts/ linking the system's
// DejaVu Sans (and the WenQuanYi CJK font, DejaVu Sans Bold and Noto Sans CJK Bold when installed)
// under the names the game uses.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/FileUtils.h"
#include "support/TempDir.h"

namespace testing_support {

class FontRoot {
public:
    static constexpr const char* kSystemLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kSystemCjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr const char* kSystemLatinBold =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* kSystemCjkBold =
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

    FontRoot() {
        namespace fs = std::filesystem;
        fs::create_directories(dir_.file("res/fonts"));
        std::error_code error;
        if (fs::exists(kSystemLatin)) {
            fs::create_symlink(kSystemLatin, dir_.file("res/fonts/DejaVuSans.ttf"), error);
        }
        if (fs::exists(kSystemCjk)) {
            fs::create_symlink(kSystemCjk, dir_.file("res/fonts/wqy-microhei.ttc"), error);
        }
        if (fs::exists(kSystemLatinBold)) {
            fs::create_symlink(kSystemLatinBold, dir_.file("res/fonts/DejaVuSans-Bold.ttf"), error);
        }
        if (fs::exists(kSystemCjkBold)) {
            fs::create_symlink(kSystemCjkBold, dir_.file("res/fonts/NotoSansCJK-Bold.ttc"), error);
        }
        engine::FileUtils::instance().setResourceRoot(dir_.path());
        engine::FileUtils::instance().setSearchPaths({"res"});
    }
    ~FontRoot() { engine::FileUtils::instance().resetForTests(); }
    FontRoot(const FontRoot&) = delete;
    FontRoot& operator=(const FontRoot&) = delete;

    [[nodiscard]] static bool hasLatin() { return std::filesystem::exists(kSystemLatin); }
    [[nodiscard]] static bool hasCjk() { return std::filesystem::exists(kSystemCjk); }
    [[nodiscard]] static bool hasBold() {
        return std::filesystem::exists(kSystemLatinBold) && std::filesystem::exists(kSystemCjkBold);
    }

private:
    TempDir dir_;
};

}  // namespace testing_support
