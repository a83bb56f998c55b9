// Reading the previewer's command line.
#include "tools/previewer/PreviewOptions.h"

#include <cstdio>

namespace snack::previewer {

// Turns the argument list, without the program name, into a PreviewOptions or a reason for
// refusing it. Flags may stand anywhere among the positional arguments, which are told apart by a
// leading "--" and then taken in order. Flags write into the options as they are met, but the
// caller gets the options only if the whole line is good. The usage text is printed by
// previewMain, both for help and after a refused line.
const char* const kPreviewUsage =
    "usage: snack_layout_preview RES_ROOT LAYOUT OUT.png [WxH] [--lang zh] [--frame N] [--list]\n"
    "       [--plain]\n"
    "  RES_ROOT  the folder holding res/ and res_cn/ (the build tree)\n"
    "  LAYOUT    the layout as the game names it, e.g. ui/UI_Loading.csb\n"
    "  WxH       design size (default 960x640)\n"
    "  --lang zh look in res_cn/ first; --frame N show frame N of its timeline;\n"
    "  --list    print every node with its world rectangle\n"
    "  --plain   leave out the outlines and names\n"
    "  --help    this text\n";

namespace {
bool readSize(const std::string& text, PreviewOptions& options) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // The fourth conversion is there to catch trailing text: "960x640" converts three items and
    // passes, "960x640p" converts four and "960x" only two, so both fail.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x') return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    // Written only after both numbers pass, so a refused size leaves the defaults alone.
    options.width = w;
    options.height = h;
    return true;
}

// The index is taken by reference because a flag with a value also consumes the next argument,
// which the caller's loop must then skip.
bool readFlag(const std::vector<std::string>& args, size_t& i, PreviewOptions& options) {
    const std::string& flag = args[i];
    if (flag == "--list") {
        options.list = true;
    } else if (flag == "--plain") {
        options.plain = true;
    } else if (flag == "--lang" && i + 1 < args.size()) {
        // Any value is accepted here, and only "zh" turns the option on; "--lang en" sets it to
        // false.
        options.chinese = args[++i] == "zh";
    } else if (flag == "--frame" && i + 1 < args.size()) {
        int frame = -1;
        // Frame 0 is valid, which is why the option is an optional and not a number with a special
        // zero.
        if (std::sscanf(args[++i].c_str(), "%d", &frame) != 1 || frame < 0) return false;
        options.frame = frame;
    } else {
        // Reached by unknown flags, and also by --lang or --frame as the last argument with no
        // value after it.
        return false;
    }
    return true;
}
}  // namespace

std::optional<PreviewOptions> parsePreviewOptions(const std::vector<std::string>& args,
                                                  std::string& fault) {
    PreviewOptions options;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].rfind("--", 0) != 0) {
            positional.push_back(args[i]);
        } else if (!readFlag(args, i, options)) {
            // The index may have moved on to the flag's value: for "--frame -1" the message names
            // "-1".
            fault = "bad option " + args[i];
            return std::nullopt;
        }
    }
    if (positional.size() < 3 || positional.size() > 4) {
        fault = "expected RES_ROOT LAYOUT OUT.png [WxH]";
        return std::nullopt;
    }
    options.root = positional[0];
    options.layout = positional[1];
    options.output = positional[2];
    if (positional.size() == 4 && !readSize(positional[3], options)) {
        fault = "size '" + positional[3] + "' is not WxH (16 to 8192 each)";
        return std::nullopt;
    }
    return options;
}

}  // namespace snack::previewer
