// Reading the command line.
#include "engine/platform/LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Random.h"
#include "engine/platform/automation/ScriptSyntax.h"

namespace engine {
namespace {

using Setter = std::function<std::string(LaunchOptions&, const std::string&)>;

// Like the other setters, returns an empty string on success and otherwise the message for the
// user, leaving the options as they were.
std::string takeSize(LaunchOptions& o, const std::string& v) {
    // Splits at the first x: "1280x720" gives 1280 and 720. Without an x both halves stay empty
    // and the check below refuses the text.
    const size_t x = v.find('x');
    const auto w = x == std::string::npos ? std::nullopt : parseInteger(v.substr(0, x));
    const auto h = x == std::string::npos ? std::nullopt : parseInteger(v.substr(x + 1));
    // Beyond this no renderer makes a frame, and a float no longer holds every width.
    constexpr int kLargest = 16384;
    // The optionals are tested before they are dereferenced, and both sides are checked before
    // anything is stored, so a good width with a bad height changes nothing.
    if (!w || !h || *w <= 0 || *h <= 0 || *w > kLargest || *h > kLargest)
        return "--size takes WxH in pixels, each from 1 to 16384, e.g. 1280x720";
    o.frameSize = {static_cast<float>(*w), static_cast<float>(*h)};
    return {};
}

// The match is exact, so "EN" or "zh-CN" is refused.
std::string takeLanguage(LaunchOptions& o, const std::string& v) {
    if (v != "en" && v != "zh") return "--lang takes en or zh";
    o.language = v == "zh" ? Language::Chinese : Language::English;
    return {};
}

// With `positive` set, zero and negative numbers are refused, as for --seconds; --draw-from
// accepts them. `into` is written only once the value has passed.
std::string takeNumber(std::optional<double>& into, const std::string& v, const char* flag,
                       bool positive) {
    const auto n = parseNumber(v);
    if (!n || (positive && *n <= 0)) return std::string(flag) + " takes a number";
    into = *n;
    return {};
}

// Accepts any text, even none: "--data=" stores an empty string, which applyLaunchOptions treats
// like a flag that was not given.
std::string takeText(std::string& into, const std::string& v) {
    into = v;
    return {};
}

const std::map<std::string, Setter>& valueFlags() {
    static const std::map<std::string, Setter> flags = {
        {"--size", takeSize},
        {"--lang", takeLanguage},
        {"--data", [](auto& o, auto& v) { return takeText(o.dataDir, v); }},
        {"--script", [](auto& o, auto& v) { return takeText(o.scriptPath, v); }},
        {"--shot", [](auto& o, auto& v) { return takeText(o.shotPath, v); }},
        {"--layout", [](auto& o, auto& v) { return takeText(o.layoutPath, v); }},
        {"--res", [](auto& o, auto& v) { return takeText(o.resourceRoot, v); }},
        {"--clock",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             const auto epoch = parseNumber(v);
             if (!epoch || !Clock::isSane(*epoch))
                 return "--clock takes a Unix time in seconds, from the year 1 to 9999";
             o.clockEpoch = *epoch;
             return {};
         }},
        {"--seconds", [](auto& o, auto& v) { return takeNumber(o.seconds, v, "--seconds", true); }},
        {"--draw-from",
         [](auto& o, auto& v) { return takeNumber(o.drawFrom, v, "--draw-from", false); }},
        {"--seed",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             // Any whole number a long holds: a date (20270104) or a time in seconds will do.
             long n = 0;
             const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), n);
             if (v.empty() || error != std::errc() || end != v.data() + v.size())
                 return "--seed takes an integer";
             o.seed = n;
             return {};
         }},
    };
    return flags;
}

// One flag at args[i]; advances i past its value.
std::string parseFlag(const std::vector<std::string>& args, size_t& i, LaunchOptions& o,
                      const std::vector<ProgramSwitch>& extra) {
    std::string flag = args[i];
    std::optional<std::string> value;
    if (const size_t eq = flag.find('='); eq != std::string::npos) {
        value = flag.substr(eq + 1);
        flag.resize(eq);
    }
    const std::pair<const char*, bool LaunchOptions::*> switches[] = {
        {"--help", &LaunchOptions::help},
        {"-h", &LaunchOptions::help},
        {"--headless", &LaunchOptions::headless},
        {"--demo", &LaunchOptions::demo},
        {"--draw-every-frame", &LaunchOptions::drawEveryFrame},
        {"--software", &LaunchOptions::software},
    };
    for (const auto& [name, member] : switches) {
        if (flag == name) {
            o.*member = true;
            return {};
        }
    }
    for (const ProgramSwitch& own : extra) {
        if (flag != own.name) continue;
        o.switches.insert(own.name);
        if (own.valueName.empty()) return {};
        if (!value) {
            if (i + 1 >= args.size()) return flag + " needs a value";
            value = args[++i];
        }
        o.switchValues[own.name] = *value;
        return {};
    }
    const auto it = valueFlags().find(flag);
    if (it == valueFlags().end()) return "unknown flag " + args[i];
    if (!value) {
        if (i + 1 >= args.size()) return flag + " needs a value";
        value = args[++i];
    }
    return it->second(o, *value);
}

}  // namespace

LaunchParse parseLaunchOptions(const std::vector<std::string>& args,
                               const std::vector<ProgramSwitch>& extra) {
    LaunchParse result;
    // Parsing stops at the first error, but flags read before it remain set in the result, so look
    // at error before using options. When a value flag is repeated, the last one wins; no
    // arguments at all give the defaults.
    for (size_t i = 0; i < args.size() && result.error.empty(); ++i) {
        result.error = parseFlag(args, i, result.options, extra);
    }
    return result;
}

std::string launchUsage(const std::string& program, const std::vector<ProgramSwitch>& extra) {
    std::string own;
    for (const ProgramSwitch& flag : extra) {
        std::string name = "  " + flag.name + (flag.valueName.empty() ? "" : " " + flag.valueName);
        name.resize(std::max<size_t>(name.size() + 1, 20), ' ');
        own += name + flag.help + "\n";
    }
    return "usage: " + program +
           " [flags]\n"
           "  --headless        no window: off-screen frame, virtual clock, 1/60 s steps\n"
           "  --size WxH        frame size in pixels (default 960x640)\n"
           "  --data DIR        where the saved state lives (default: the user's data folder)\n"
           "  --lang en|zh      device language (default: from the locale)\n"
           "  --seed N          seed of the game's random numbers\n"
           "  --clock EPOCH     start the game's clock at this Unix time (seconds)\n"
           "  --script FILE     run an automation script (docs/automation.md); exit 1 when an\n"
           "                    expectation fails\n"
           "  --seconds S       stop after S seconds of game time\n"
           "  --shot FILE.png   screenshot when the run ends\n"
           "  --draw-every-frame  headless: draw every frame, not only those a shot looks at\n"
           "  --software        headless: draw with SDL's software renderer, not OpenGL ES 2\n"
           "  --draw-from S     headless: draw every frame from S seconds of game time on\n"
           "  --res DIR         the folder holding res/ (default: the build tree of the\n"
           "                    executable, else $SNACK_RES_ROOT, else the current folder)\n"
           "  --demo            the renderer's demo scene instead of the game\n"
           "  --layout FILE     that layout alone, its buttons live, instead of the game\n" +
           own +
           "  --help            this text\n"
           "exit codes: 0 fine, 1 a script or screenshot failed, 2 bad command line\n";
}

std::string defaultResourceRoot() {
    std::error_code ec;
    // This link is Linux's path to the running executable. Where it cannot be read, ec is set
    // instead of an exception being thrown, and the result is empty.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // Two steps up, from file to folder to tree: /build/app/game gives /build, which counts only
    // if /build/res is a folder.
    const std::filesystem::path tree = exe.parent_path().parent_path();
    return std::filesystem::is_directory(tree / "res", ec) ? tree.string() : std::string{};
}

std::string resourceRootFault(const LaunchOptions& options) {
    // No --res is no fault, since a default is looked up later.
    if (options.resourceRoot.empty()) return {};
    std::error_code error;
    // The error_code overload returns false on failure instead of throwing, so a folder that
    // cannot be examined is reported like a missing one.
    if (std::filesystem::is_directory(std::filesystem::path(options.resourceRoot) / "res", error))
        return {};
    return "--res " + options.resourceRoot + " holds no res folder: nothing to play";
}

void applyLaunchOptions(const LaunchOptions& options) {
    FileUtils& files = FileUtils::instance();
    const std::string root =
        options.resourceRoot.empty() ? defaultResourceRoot() : options.resourceRoot;
    // An empty root here means neither --res nor the executable's tree gave one, and FileUtils
    // keeps its own choice.
    if (!root.empty()) files.setResourceRoot(root);
    if (!options.dataDir.empty()) files.setWritablePath(options.dataDir);
    if (options.language) setDeviceLanguage(options.language);
    // This tests whether a seed was given, not its value, so --seed 0 takes effect too.
    if (options.seed) Random::seed(*options.seed);
}

}  // namespace engine
