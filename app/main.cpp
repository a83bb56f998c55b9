// snackcafe: reads the command line, picks the platform back end and starts the game.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/LayoutViewer.h"
#include "app/autoplay/AutoPlayer.h"
#include "bridge/DesktopHostSetup.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Platform.h"
#include "engine/platform/automation/ScriptRunner.h"
#include "engine/render/DemoScene.h"

#ifdef __ANDROID__
#include <SDL.h>
#include <jni.h>

#include "bridge/android/JniHost.h"
#include "engine/core/Log.h"
#include "engine/platform/android/AndroidServices.h"
#endif

namespace {

// --demo: the renderer's demo scene on the 960 x 640 base, shown whole in any frame.
class RenderDemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::FileUtils::instance().addSearchPath("res", true);
        engine::Director& director = engine::Director::instance();
        director.setDesignResolutionSize(960, 640, engine::ResolutionPolicy::SHOW_ALL);
        director.runWithScene(engine::createRenderDemoScene());
        return true;
    }
};

// A folder opens as a stream on Linux and reads as an empty script: it is no script.
std::unique_ptr<engine::ScriptRunner> loadScript(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return nullptr;
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    std::ostringstream text;
    text << file.rdbuf();
    return std::make_unique<engine::ScriptRunner>(path, text.str());
}

engine::PlatformOptions platformOptions(const engine::LaunchOptions& launch,
                                        engine::ScriptRunner* script) {
    engine::PlatformOptions options;
    options.frameSize = launch.frameSize;
    options.seconds = launch.seconds;
    options.clockEpoch = launch.clockEpoch;
    options.script = script;
    options.shotPath = launch.shotPath;
    options.drawEveryFrame = launch.drawEveryFrame;
    options.softwareRenderer = launch.software;
    options.drawFrom = launch.drawFrom;
    return options;
}

// The command line that plays an autoplay run again (the data folder aside).
std::string autoplayReplay(const engine::LaunchOptions& launch, int days, bool hintsOnly,
                           double clock) {
    std::ostringstream flags;
    flags << "--headless --autoplay " << days << (hintsOnly ? " --hints-only" : "");
    if (launch.seed) flags << " --seed " << *launch.seed;
    flags << std::setprecision(17) << " --clock " << clock << " --size " << launch.frameSize.width
          << 'x' << launch.frameSize.height;
    if (launch.seconds) flags << " --seconds " << *launch.seconds;
    // Without --lang the language comes from the locale, which the run keeps.
    if (launch.language)
        flags << (*launch.language == engine::Language::Chinese ? " --lang zh" : " --lang en");
    return flags.str();
}

#ifdef __ANDROID__
// The host activity over JNI. main() runs as SDL_main on SDL's game thread, a thread that Java
// started, so FindClass there reaches the app's class loader and JniHost finds AppActivity.
// Without a VM the game runs on, with the do-nothing host.
void installJniHost() {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    JavaVM* vm = nullptr;
    if (env == nullptr || env->GetJavaVM(&vm) != JNI_OK || vm == nullptr) {
        engine::log("Android: no Java VM, the host activity is out of reach");
        return;
    }
    snack::HostActivity::install(std::make_unique<snack::JniHost>(vm));
}
#endif

// The game's own switches, beside the engine's flags.
const std::vector<engine::ProgramSwitch> kGameSwitches = {
    {"--demo-ads", "rewarded videos are offered: a 3 s card stands in for the video"},
    {"--autoplay", "play that many days by touches, a line a day; exit 1 when stuck", "DAYS"},
    {"--hints-only", "with --autoplay: do only what the guide overlay shows"},
    {"--autoplay-trace", "with --autoplay: print each step as it begins"},
};

// --autoplay DAYS: a whole number of days from 1 on; --hints-only only goes with it.
std::string autoplayFault(const engine::LaunchOptions& launch, std::optional<int>& days) {
    const auto value = launch.switchValues.find("--autoplay");
    if (value == launch.switchValues.end()) {
        return launch.switches.count("--hints-only") ? "--hints-only goes with --autoplay DAYS"
                                                     : "";
    }
    char* end = nullptr;
    const long n = std::strtol(value->second.c_str(), &end, 10);
    if (value->second.empty() || *end != '\0' || n < 1 || n > 100000)
        return "--autoplay takes a number of days from 1 to 100000";
    if (!launch.scriptPath.empty()) return "--autoplay and --script cannot play together";
    days = static_cast<int>(n);
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "snackcafe";
    const engine::LaunchParse parsed =
        engine::parseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), kGameSwitches);
    if (!parsed.error.empty()) {
        std::cerr << program << ": " << parsed.error << '\n'
                  << engine::launchUsage(program, kGameSwitches);
        return 2;
    }
    const engine::LaunchOptions& launch = parsed.options;
    if (launch.help) {
        std::cout << engine::launchUsage(program, kGameSwitches);
        return 0;
    }
    std::optional<int> autoplayDays;
    if (const std::string fault = autoplayFault(launch, autoplayDays); !fault.empty()) {
        std::cerr << program << ": " << fault << '\n'
                  << engine::launchUsage(program, kGameSwitches);
        return 2;
    }
    if (const std::string fault = engine::resourceRootFault(launch); !fault.empty()) {
        std::cerr << program << ": " << fault << '\n';
        return 1;
    }
    std::unique_ptr<engine::ScriptRunner> script;
    if (!launch.scriptPath.empty() && !(script = loadScript(launch.scriptPath))) {
        std::cerr << program << ": cannot read the script " << launch.scriptPath << '\n';
        return 2;
    }
    engine::applyLaunchOptions(launch);
    const bool demoAds = launch.switches.count("--demo-ads") > 0;
#ifdef __ANDROID__
    // On a device: APK assets, the app's data folder, logcat and the phone's language, then the
    // host activity in place of the desktop one.
    engine::installAndroidServices(!launch.language.has_value());
    installJniHost();
#else
    snack::installDesktopHost({demoAds, script != nullptr, launch.headless});
#endif
    GameApp game({launch.seed, demoAds});
    RenderDemoApplication demo;
    LayoutViewer viewer(launch.layoutPath);
    engine::Application& app = launch.demo ? static_cast<engine::Application&>(demo)
                               : !launch.layoutPath.empty()
                                   ? static_cast<engine::Application&>(viewer)
                                   : game;
    engine::PlatformOptions options = platformOptions(launch, script.get());
    std::unique_ptr<autoplay::AutoPlayer> player;
    if (autoplayDays) {
        const bool hintsOnly = launch.switches.count("--hints-only") > 0;
        // Headless, the game's clock is pinned to a whole second, so that a run that got stuck
        // can be played again: the gift box and the daily gift go by that clock.
        std::string replay;
        if (launch.headless) {
            if (!options.clockEpoch) options.clockEpoch = double(std::time(nullptr));
            replay = autoplayReplay(launch, *autoplayDays, hintsOnly, *options.clockEpoch);
        }
        player = std::make_unique<autoplay::AutoPlayer>(
            autoplay::Options{*autoplayDays, hintsOnly, launch.seed.value_or(0),
                              launch.switches.count("--autoplay-trace") > 0, replay});
    }
    options.driver = player.get();
    auto platform = launch.headless ? engine::createHeadlessPlatform(options)
                                    : engine::createDesktopPlatform(options);
    const int status = platform->run(app);
#ifdef __ANDROID__
    // The JNI host lets go of its class reference here, on the thread that made it and while
    // the VM is surely up, rather than among the statics destroyed at exit on some other thread.
    snack::HostActivity::install(nullptr);
#endif
    return status;
}
