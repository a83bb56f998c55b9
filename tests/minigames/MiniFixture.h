// Test fixture of the mini-game package, on the engine alone (no café code): the shipped
// resources, a software frame, saved state in a fresh folder, sounds recorded, a host scene
// under the package, and the package's hooks answering as a test host would.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/LayoutReader.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Language.h"
#include "engine/core/Random.h"
#include "engine/core/UserDefault.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Widget.h"
#include "minigames/MiniGTools.h"
#include "minigames/MiniGame.h"
#include "support/SoftwareFrame.h"
#include "support/TempDir.h"

namespace mini_testing {

class MiniTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::instance();
        if (const char* root = std::getenv("SNACK_RES_ROOT")) files.setResourceRoot(root);
        files.setSearchPaths({"res"});
        // The folder is set before the saved values are reset, so what a test stores lands in its
        // own temporary folder.
        files.setWritablePath(data.path());
        engine::UserDefault::instance().resetForTests();
        engine::setDeviceLanguage(engine::Language::English);
        auto recorder = std::make_unique<engine::RecordingAudio>();
        // Only a borrowed pointer is kept, as the engine takes ownership on the next line. It is
        // good until TearDown ends the audio engine.
        audio = recorder.get();
        engine::AudioEngine::install(std::move(recorder));
        // A fixed seed makes the random choices the same on every run. Tests that want other draws
        // seed again.
        engine::Random::seed(7);
        openFrame(960, 640);
        // Drops the hooks an earlier test may have left before new ones are set.
        MiniGTools::purgeInstance();
        MiniGTools* tools = MiniGTools::getInstance();
        // Sound has to be allowed explicitly: with this hook empty or answering false the package
        // plays nothing and played() would stay empty.
        tools->hooks().isSoundEnabled = [] { return true; };
        tools->SetResultCallback([this](int code) { results.push_back(code); });
    }
    void TearDown() override {
        // Comes first, because the scenes and textures must be gone while their renderer still
        // exists.
        closeFrame();
        MiniGTools::purgeInstance();
        engine::ArmatureDataManager::instance().removeAll();
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::AnimationCache::instance().removeAllAnimations();
        engine::LayoutReader::purgeCache();
        engine::AudioEngine::end();
        // Takes the forced language away again, whichever one the test had set.
        engine::setDeviceLanguage(std::nullopt);
        engine::UserDefault::instance().resetForTests();
        engine::FileUtils::instance().resetForTests();
    }

    // A frame of that many pixels with the design area the game picks: the 960 x 640 base
    // widened or heightened to the window's shape. A fresh host scene runs under the package.
    void openFrame(int width, int height) {
        closeFrame();
        engine::Director& director = engine::Director::instance();
        director.reset();
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        const float designW = aspect >= 1.5f ? 640 * aspect : 960;
        const float designH = aspect >= 1.5f ? 640 : 960 / aspect;
        director.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        director.setDesignResolutionSize(designW, designH, engine::ResolutionPolicy::SHOW_ALL);
        ASSERT_TRUE(frame_.open(width, height));
        host = engine::Scene::create();
        director.runWithScene(host);
        frame(0);
    }
    void closeFrame() {
        engine::Director::instance().reset();
        if (!frame_.isOpen()) return;
        // Their textures belong to this renderer; the games load them again.
        engine::ArmatureDataManager::instance().removeAll();
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        frame_.close();
    }
    // Draws the running scene and checks the picture (support/PictureCheck.h), saved as
    // NAME.png in $SNACK_SHOTS_DIR when that is set.
    void shot(const std::string& name) { frame_.shot(name); }

    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void seconds(float s) {
        // The half rounds to the nearest frame, since a product like 2.45 * 60 can come out
        // slightly under 147 and would lose a frame when cut off.
        const int n = static_cast<int>(s * 60 + 0.5f);
        for (int i = 0; i < n; ++i) frame();
    }
    // The package entered from the host scene, as the host's entry does.
    void enter() {
        engine::Director::instance().pushScene(MiniGame::loadMiniGame(true));
        frame();
    }
    // Through the loading screen to the list.
    void enterToList() {
        enter();
        // Just over the 3 s the loading screen stays up.
        seconds(3.1f);
    }
    template <class T>
    static T* runningLayer() {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (!scene) return nullptr;
        // Looks only at the scene's direct children and returns the first of that type, or null.
        // Tests use it to tell which screen is showing.
        for (const auto& child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
        }
        return nullptr;
    }
    static engine::ui::Widget* find(const std::string& name) {
        return engine::ui::Widget::seekWidgetByName(engine::Director::instance().getRunningScene(),
                                                    name);
    }
    static bool visible(const std::string& name) {
        engine::ui::Widget* widget = find(name);
        // False for a missing widget as well as a hidden one. A check that something is not
        // visible therefore does not prove that it exists.
        return widget && widget->isVisibleInTree();
    }
    static void touchAt(engine::Vec2 at) {
        auto& events = engine::Director::instance().getEventDispatcher();
        // Press and release are a frame apart, as with a real finger, and the frame after the
        // release lets what the tap started take effect.
        events.dispatchTouchBegan(0, at);
        frame();
        events.dispatchTouchEnded(0, at);
        frame();
    }
    static void tap(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        // The middle of the widget's world rectangle, so the tap follows the layout at any window
        // size.
        const engine::Rect rect = widget->getWorldRect();
        touchAt({rect.getMidX(), rect.getMidY()});
    }
    static void tap(const std::string& name) { tap(find(name)); }
    static void backKey() {
        // Runs no frame afterwards, unlike touchAt. A test that expects another scene has to call
        // frame() itself.
        engine::Director::instance().getEventDispatcher().dispatchKey(engine::KeyCode::BACK, false);
    }
    // Files played since the last call (effects and music), in order.
    std::vector<std::string> played() {
        std::vector<std::string> files;
        // Taking the calls also empties the record. Calling this and ignoring the result is how
        // tests discard earlier sounds.
        for (const engine::AudioCall& call : audio->takeCalls()) {
            if (call.op == engine::AudioOp::PlayEffect || call.op == engine::AudioOp::PlayMusic)
                files.push_back(call.path);
        }
        return files;
    }
    static std::string sound(const char* stem) {
        return std::string("Minigames/Sound/") + stem + ".ogg";
    }

    testing_support::TempDir data;
    engine::RecordingAudio* audio = nullptr;
    // Replaced by each openFrame and owned by the Director, so compare against it only within the
    // current frame size.
    engine::Scene* host = nullptr;
    // The codes told through the result hook, in order. SetUp's hook is good for one report, and a
    // test that expects another must set it again.
    std::vector<int> results;

private:
    testing_support::SoftwareFrame frame_;
};

}  // namespace mini_testing
