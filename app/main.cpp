// snackcafe: reads the command line, picks the platform back end and starts the game.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/LayoutViewer.h"
#include "bridge/DesktopHostSetup.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Platform.h"
#include "engine/platform/automation/ScriptRunner.h"
#include "engine/render/DemoScene.h"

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

std::unique_ptr<engine::ScriptRunner> loadScript(const std::string& path) {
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
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "snackcafe";
    const engine::LaunchParse parsed =
        engine::parseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << program << ": " << parsed.error << '\n' << engine::launchUsage(program);
        return 2;
    }
    const engine::LaunchOptions& launch = parsed.options;
    if (launch.help) {
        std::cout << engine::launchUsage(program);
        return 0;
    }
    std::unique_ptr<engine::ScriptRunner> script;
    if (!launch.scriptPath.empty() && !(script = loadScript(launch.scriptPath))) {
        std::cerr << program << ": cannot read the script " << launch.scriptPath << '\n';
        return 2;
    }
    engine::applyLaunchOptions(launch);
    snack::installDesktopHost(launch.demoAds);
    GameApp game({launch.seed, launch.demoAds});
    RenderDemoApplication demo;
    LayoutViewer viewer(launch.layoutPath);
    engine::Application& app = launch.demo ? static_cast<engine::Application&>(demo)
                               : !launch.layoutPath.empty()
                                   ? static_cast<engine::Application&>(viewer)
                                   : game;
    const engine::PlatformOptions options = platformOptions(launch, script.get());
    auto platform = launch.headless ? engine::createHeadlessPlatform(options)
                                    : engine::createDesktopPlatform(options);
    return platform->run(app);
}
