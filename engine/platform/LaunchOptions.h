// The program's command line: what each flag sets, the usage text, and putting the settings
// that belong to the engine (data folder, language, seed, resource root) into effect.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Language.h"

namespace engine {

struct LaunchOptions {
    bool help = false;
    bool headless = false;
    bool demo = false;  // the render demo scene instead of the game (checking the renderer)
    bool drawEveryFrame = false;     // headless: draw frames nobody looks at too (checking)
    bool software = false;           // headless: SDL's software renderer, not OpenGL ES 2
    std::optional<double> drawFrom;  // headless: every frame drawn from this game time on
    Size frameSize{960, 640};
    std::string dataDir;
    std::optional<Language> language;
    std::optional<long> seed;
    std::optional<double> clockEpoch;
    std::string scriptPath;
    std::optional<double> seconds;
    std::string shotPath;
    std::string resourceRoot;
    std::string layoutPath;          // --layout: that layout alone instead of the game
    std::set<std::string> switches;  // the program's own switches that were given
    std::map<std::string, std::string> switchValues;  // ...and the values of those that take one
};

// A flag that the program adds to the engine's own, with its line of usage. It takes a value
// when valueName is given (its name in the usage, e.g. "DAYS"); the program checks the value.
struct ProgramSwitch {
    std::string name;  // e.g. "--demo-ads"
    std::string help;
    std::string valueName = {};
};

struct LaunchParse {
    LaunchOptions options;
    std::string error;  // empty when the command line was good
};

// args without the program name. "--flag value" and "--flag=value" both work.
// `extra` are the program's own switches.
[[nodiscard]] LaunchParse parseLaunchOptions(const std::vector<std::string>& args,
                                             const std::vector<ProgramSwitch>& extra = {});
[[nodiscard]] std::string launchUsage(const std::string& program,
                                      const std::vector<ProgramSwitch>& extra = {});

// The folder holding res/ when --res is not given: the build tree the executable sits in
// (<exe dir>/../res exists), else empty (FileUtils then uses $SNACK_RES_ROOT or the current
// folder).
[[nodiscard]] std::string defaultResourceRoot();
// Why the game cannot start on the --res folder given (it holds no res/ folder), or "".
[[nodiscard]] std::string resourceRootFault(const LaunchOptions& options);
// Data folder, language, seed and resource root, before the application launches.
void applyLaunchOptions(const LaunchOptions& options);

}  // namespace engine
