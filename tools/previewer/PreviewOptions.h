// The previewer's command line:
//   snack_layout_preview RES_ROOT LAYOUT OUT.png [WxH] [--lang zh] [--frame N] [--list] [--plain]
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace snack::previewer {

struct PreviewOptions {
    std::string root;               // the folder holding res/ and res_cn/
    std::string layout;             // as the game names it: "ui/UI_Loading.csb"
    std::string output;             // the PNG to write
    int width = 960, height = 640;  // design size; one point is one pixel of the picture
    bool chinese = false;           // res_cn/ before res/
    std::optional<int> frame;       // show this frame of the layout's timeline
    bool list = false;              // also print every node with its world rectangle
    bool plain = false;             // the layout alone, without outlines and names
};

// Empty, with the reason in `fault`, when the arguments are not a preview's.
[[nodiscard]] std::optional<PreviewOptions> parsePreviewOptions(
    const std::vector<std::string>& args, std::string& fault);

extern const char* const kPreviewUsage;

}  // namespace snack::previewer
