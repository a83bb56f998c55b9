// [hall][NightSceneForm] the night between two days: silence and the lullaby, the dark lifting
// and coming back, then a new café day through a fade, with no touch needed; pictures of it.
#include "hall/NightSceneForm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Entity/SoundList.h"
#include "bridge/SoundManage.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Clock.h"
#include "engine/core/UserDefault.h"
#include "engine/render/TransitionFade.h"
#include "frame/GameScene.h"
#include "support/CafeFixture.h"

namespace {

// Drives the night scene by frames alone, on a virtual clock and with sound on. Each test opens
// the night anew and follows the running scene through the two shades to the fade and the café.
class NightSceneFormTest : public testing_support::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        engine::Clock::instance().setVirtual(1'700'000'000);
        SoundManage::instance()->setSoundOn(true);
    }
    void TearDown() override {
        GameScreenTest::TearDown();
        engine::Clock::instance().setReal();
    }
    // The zero-length frame puts the scene in place without spending any of the night's time, so
    // frame counts start from the first shade.
    NightSceneForm* openNight() {
        engine::Scene* night = NightScene::scene();
        EXPECT_NE(night, nullptr);
        engine::Director::instance().replaceScene(night);
        frame(0);
        return night && night->getChildrenCount()
                   ? dynamic_cast<NightSceneForm*>(night->getChildren()[0].get())
                   : nullptr;
    }
    static engine::Scene* running() { return engine::Director::instance().getRunningScene(); }
};

TEST_F(NightSceneFormTest, PlaysTheLullabyAndTheDarkLiftingFirst) {
    // Empties the list first, so the lullaby found later was started by this night.
    SoundManage::instance()->takePlayedSounds();
    NightSceneForm* night = openNight();
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(night->getWindowID(), WINDOW_ID_NIGHT);
    EXPECT_NE(dynamic_cast<NightScene*>(running()), nullptr);
    const std::vector<int> sounds = SoundManage::instance()->takePlayedSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), NightSceneForm::kSound), sounds.end());
    ASSERT_NE(night->getSkeleton(), nullptr);
    EXPECT_EQ(night->getSkeleton()->getCurrentAnimationName(), "heizhuanbai");
    engine::Node* centre = engine::ui::Widget::seekWidgetByName(night, "Img_Center");
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->getOpacity(), 0);
    // With cascading off, the centre's opacity of 0 is not passed on to its children.
    EXPECT_FALSE(centre->isCascadeOpacityEnabled());
}

TEST_F(NightSceneFormTest, TheDarkComesBackAndANewDayFadesInByItself) {
    NightSceneForm* night = openNight();
    frames(150);  // 2.5 s
    EXPECT_EQ(night->getSkeleton()->getCurrentAnimationName(), "baizhuanhei");
    EXPECT_NE(dynamic_cast<NightScene*>(running()), nullptr);
    // 246 frames in all, 4.1 seconds. During the fade the running scene is the transition itself,
    // so the café has to be looked for as its incoming scene.
    frames(96);  // past the end of the second shade
    auto* fade = dynamic_cast<engine::TransitionFade*>(running());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), NightSceneForm::kFadeToDay);
    EXPECT_NE(dynamic_cast<GameScene*>(fade->transitionInScene()), nullptr);
    // Just over a second later the transition has given way and the café runs directly.
    frames(62);
    EXPECT_NE(dynamic_cast<GameScene*>(running()), nullptr);
}

TEST_F(NightSceneFormTest, Pictures) {
    openNight();
    frames(5);
    shot("night_dark", testing_support::PictureLook::Shaded);
    frames(85);  // 1.5 s: the dark has lifted
    shot("night_scene");
    frames(150);
    shot("night_dark_again", testing_support::PictureLook::Shaded);
    for (const auto& [w, h] : {std::pair{1136, 640}, {1920, 1080}, {2400, 1080}, {2048, 1536}}) {
        openFrame(w, h);
        openNight();
        frames(90);
        shot("night_scene_" + std::to_string(w) + "x" + std::to_string(h));
    }
}

}  // namespace
