// Test fixtures for the game's screens: a software frame with the shipped resources (GameFrame),
// saved state in a fresh data folder, sounds recorded instead of played, a recording host and
// an empty current job; and the café itself with its real hall, guide overlay and menu bar. The
// set-up itself is support/CafeServices.h, which the benches share.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "Entity/SoundList.h"
#include "bridge/HostActivity.h"
#include "bridge/RecordingHost.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Widget.h"
#include "frame/ContentForms.h"
#include "frame/GameScene.h"
#include "frame/UIGuideForm.h"
#include "hall/HallForm.h"
#include "hall/HomeForm.h"
#include "hall/NavMenuForm.h"
#include "support/CafeServices.h"
#include "support/GameFrame.h"
#include "support/TempDir.h"

namespace testing_support {

class GameScreenTest : public GameFrameTest {
protected:
    void SetUp() override {
        GameFrameTest::SetUp();
        services_ = std::make_unique<RecordedServices>(data.path());
        audio = services_->audio();
        host = services_->host();
    }
    void TearDown() override {
        services_.reset();
        audio = nullptr;
        host = nullptr;
        GameFrameTest::TearDown();
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // A finger down and up in the middle of the widget, a frame apart, as a player taps.
    static void tap(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        tapInTheMiddle(widget);
    }
    // The widget of that name anywhere in the running scene, or null.
    static engine::ui::Widget* find(const char* name) {
        return engine::ui::Widget::seekWidgetByName(engine::Director::instance().getRunningScene(),
                                                    name);
    }
    static bool visible(const char* name) {
        engine::ui::Widget* widget = find(name);
        return widget && widget->isVisible();
    }

    TempDir data;
    engine::RecordingAudio* audio = nullptr;
    snack::RecordingHost* host = nullptr;

private:
    std::unique_ptr<RecordedServices> services_;
};

class CafeTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        screens_ = std::make_unique<CafeScreens>();
    }
    void TearDown() override {
        GameScreenTest::TearDown();
        screens_.reset();
    }
    // A new café scene on that game day, running, with its hall in front.
    HallForm* openCafe(int day) {
        cafe = CafeScreens::openCafe(day);
        hall = CafeScreens::hallOf(cafe);
        return hall;
    }
    // The same café past its morning: the check-in card is up, and the open sign is put away
    // at once, so the first customer is on the way.
    HallForm* openForService(int day) {
        if (!openCafe(day)) return nullptr;
        seconds(1.6f);
        hall->shopOpened();
        return hall;
    }

    GameScene* cafe = nullptr;
    HallForm* hall = nullptr;

private:
    std::unique_ptr<CafeScreens> screens_;
};

}  // namespace testing_support
