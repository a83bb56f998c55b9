// A resource root for text tests: a temporary folder with res/fonts/ linking the system's
// DejaVu Sans (and the WenQuanYi CJK font and DejaVu Sans Bold when installed) and the build
// tree's bold Chinese (cut down to the game's characters) under the names the game uses.
#pragma once

#include <cstdlib>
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
    // The build tree's, from SNACK_RES_ROOT; empty without it.
    [[nodiscard]] static std::string shippedCjkBold() {
        const char* root = std::getenv("SNACK_RES_ROOT");
        return root ? std::string(root) + "/res/fonts/NotoSansCJKsc-Bold.otf" : std::string();
    }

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
        if (fs::exists(shippedCjkBold())) {
            fs::create_symlink(fs::absolute(shippedCjkBold()),
                               dir_.file("res/fonts/NotoSansCJKsc-Bold.otf"), error);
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
        return std::filesystem::exists(kSystemLatinBold) &&
               std::filesystem::exists(shippedCjkBold());
    }

private:
    TempDir dir_;
};

}  // namespace testing_support
