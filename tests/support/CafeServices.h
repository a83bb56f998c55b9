// The café's set-up without a device, for the tests' fixtures and the benches alike (no test
// framework in it): saved state in a data folder of the caller's, sounds and the host recorded,
// an empty current job; the screens the café scene makes by window (the hall, the guide overlay,
// the menu bar); and a new café scene on a game day. Each part undoes itself when it goes.
#pragma once

#include <memory>
#include <string>

#include "Entity/SoundList.h"
#include "bridge/HostActivity.h"
#include "bridge/RecordingHost.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/Widget.h"
#include "frame/ContentForms.h"
#include "frame/GameScene.h"
#include "frame/UIGuideForm.h"
#include "hall/HallForm.h"
#include "hall/HomeForm.h"
#include "hall/NavMenuForm.h"

namespace testing_support {

// The game's services as a fresh run has them, with sounds and host calls recorded and the saved
// state in `dataFolder` (empty at first).
class RecordedServices {
public:
    explicit RecordedServices(const std::string& dataFolder) {
        engine::FileUtils::instance().setWritablePath(dataFolder);
        engine::UserDefault::instance().resetForTests();
        auto recorder = std::make_unique<engine::RecordingAudio>();
        audio_ = recorder.get();
        engine::AudioEngine::install(std::move(recorder));
        SoundManage::instance()->resetForTests(SoundList::getInstance());
        auto recordingHost = std::make_unique<snack::RecordingHost>();
        host_ = recordingHost.get();
        snack::HostActivity::install(std::move(recordingHost));
        Player::getInstance()->reset();
        HomeForm::resetLoginRewardOffer();
    }
    // The scenes go first: their forms may still save or play as they leave.
    ~RecordedServices() {
        Player::getInstance()->reset();
        engine::Director::instance().reset();
        snack::HostActivity::install(nullptr);
        engine::AudioEngine::end();
        engine::UserDefault::instance().resetForTests();
    }
    RecordedServices(const RecordedServices&) = delete;
    RecordedServices& operator=(const RecordedServices&) = delete;

    [[nodiscard]] engine::RecordingAudio* audio() const { return audio_; }
    [[nodiscard]] snack::RecordingHost* host() const { return host_; }

private:
    engine::RecordingAudio* audio_ = nullptr;
    snack::RecordingHost* host_ = nullptr;
};

// The café scene's own screens, made by window as the game registers them at start-up.
class CafeScreens {
public:
    CafeScreens() {
        snack::ContentForms::registerMaker(WINDOW_ID_HALL, [] { return HallForm::createInst(); });
        snack::ContentForms::registerMaker(WINDOW_ID_GUIDE,
                                           [] { return UIGuideForm::createInst(); });
        snack::ContentForms::registerMaker(WINDOW_ID_NAV_MENU,
                                           [] { return NavMenuForm::createInst(); });
    }
    ~CafeScreens() {
        for (WINDOW_ID id : {WINDOW_ID_HALL, WINDOW_ID_GUIDE, WINDOW_ID_NAV_MENU}) {
            snack::ContentForms::unregisterMaker(id);
        }
    }
    CafeScreens(const CafeScreens&) = delete;
    CafeScreens& operator=(const CafeScreens&) = delete;

    // A new café scene on that game day, running after one frame, with its hall in front.
    static GameScene* openCafe(int day) {
        SaveManage::instance()->setIntSave(SAVE_ID_INT_GAME_DAYS, day);
        GameScene* cafe = GameScene::create();
        engine::Director::instance().replaceScene(cafe);
        engine::Director::instance().mainLoop(0);
        return cafe;
    }
    static HallForm* hallOf(GameScene* cafe) {
        return cafe ? dynamic_cast<HallForm*>(cafe->getHallForm()) : nullptr;
    }
};

// A finger down and up on the middle of the widget, a frame of 1/60 s apart, as a player taps.
inline void tapInTheMiddle(engine::ui::Widget* widget) {
    const engine::Rect rect = widget->getWorldRect();
    const engine::Vec2 at{rect.getMidX(), rect.getMidY()};
    engine::Director& director = engine::Director::instance();
    director.getEventDispatcher().dispatchTouchBegan(0, at);
    director.mainLoop(1.0f / 60);
    director.getEventDispatcher().dispatchTouchEnded(0, at);
    director.mainLoop(1.0f / 60);
}

}  // namespace testing_support
