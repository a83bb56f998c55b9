#include "bridge/DesktopHostSetup.h"

#include <memory>

#include "Entity/MessageList.h"
#include "bridge/DesktopHost.h"
#include "bridge/LoggedHost.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"

namespace snack {

namespace {
constexpr int kCardZ = 100000;  // above every pop-up
constexpr const char* kCardName = "Demo_Video_Card";
constexpr int kCardMessage = 149;
// Only its address matters; the value is not read.
int tickKey;  // the scheduler's key for the host's tick

// "Video ad (demo), reward in N s" in the device's language; the message marks N with "{s}".
std::string cardText(int secondsLeft) {
    std::string text = MessageList::textOf(kCardMessage);
    const size_t at = text.find("{s}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(secondsLeft));
    return text;
}

// A dark card with a countdown that swallows every touch while the "video" plays.
engine::Node* makeCard(const engine::Size& window) {
    auto* card = engine::LayerColor::create({20, 12, 6, 225}, window.width, window.height);
    card->setName(kCardName);
    engine::Label* text = engine::Label::createWithTTF("", "fonts/DejaVuSans-Bold.ttf", 34);
    // Without a label the card is still built and still blocks touches.
    if (text) {
        text->setName("Demo_Video_Text");
        text->setPosition(window.width / 2, window.height / 2);
        card->addChild(text);
    }
    auto* blocker = engine::EventListenerTouchOneByOne::create();
    blocker->setSwallowTouches(true);
    blocker->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        blocker, card);
    return card;
}

void showCard(const DesktopHost& host) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return;
    engine::Node* card = scene->getChildByName(kCardName);
    if (!host.isShowingVideo()) {
        if (card) card->removeFromParent();
        return;
    }
    if (!card) {
        card = makeCard(engine::Director::instance().getWinSize());
        scene->addChild(card, kCardZ);
    }
    if (auto* text = dynamic_cast<engine::Label*>(card->getChildByName("Demo_Video_Text"))) {
        const int left = static_cast<int>(host.videoSecondsLeft() + 0.999);
        text->setString(cardText(left));
    }
}
}  // namespace

std::filesystem::path desktopPicturesDir(const DesktopRun& run) {
    if (!run.headless) return DesktopHost::defaultPicturesDir();
    return std::filesystem::path(engine::FileUtils::instance().getWritablePath()) / "Pictures";
}

void installDesktopHost(const DesktopRun& run) {
    DesktopHost::Options options;
    options.demoAds = run.demoAds;
    options.picturesDir = desktopPicturesDir(run);
    if (run.scripted) {
        options.onExit = [] { engine::log("DesktopHost: a script is playing: the game goes on"); };
    } else {
        options.onExit = [] { engine::Director::instance().end(); };
    }
    auto desktop = std::make_unique<DesktopHost>(std::move(options));
    DesktopHost* host = desktop.get();
    HostActivity::install(std::make_unique<LoggedHost>(std::move(desktop)));
    engine::Director::instance().getScheduler().scheduleUpdate(&tickKey, 0, false, [host](float) {
        host->tick(engine::Clock::instance().now());
        showCard(*host);
    });
}

}  // namespace snack
