// [hall][WelldoneForm] the well-done pop-up: trophy skeleton and light, fanfare and a cheer, the
// button locked for a second, the back key doing nothing, the continuation after the close, the
// message box it replaces, and pictures of it.
#include "hall/WelldoneForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Entity/SoundList.h"
#include "bridge/HostActivity.h"
#include "bridge/RecordingHost.h"
#include "bridge/SoundManage.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/UserDefault.h"
#include "support/CafeFixture.h"

namespace {

using engine::ui::Widget;

// Fixture for the well-done pop-up. It pins the clock, switches the sound on and counts in
// `continued` how often the pop-up's callback ran, so a test can tell a pop-up that closed from
// one that closed and also continued.
class WelldoneFormTest : public testing_support::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        engine::Clock::instance().setVirtual(1'700'000'000);
        SoundManage::instance()->setSoundOn(true);
    }
    // The clock is a shared instance, so it goes back to real time here; otherwise the next test
    // would start on this one's pinned time.
    void TearDown() override {
        GameScreenTest::TearDown();
        engine::Clock::instance().setReal();
    }
    // The callback is set before show(), and one frame runs so that widgets can be looked up. A
    // failed creation is recorded and gives null, so callers that use the form check it first.
    WelldoneForm* open() {
        WelldoneForm* form = WelldoneForm::createInst();
        EXPECT_NE(form, nullptr);
        if (!form) return nullptr;
        form->setCallback([this] { ++continued; });
        form->show();
        frame();
        return form;
    }
    // Looks only at direct children of the running scene, so it reports the pop-up as gone once it
    // has been removed, not while it is still closing.
    static bool isOpen() {
        for (const auto& child : engine::Director::instance().getRunningScene()->getChildren()) {
            if (dynamic_cast<WelldoneForm*>(child.get())) return true;
        }
        return false;
    }
    int continued = 0;
};

TEST_F(WelldoneFormTest, OpensWithTheTrophyTheLightAndAFanfareThenACheer) {
    // Taking the sounds also empties the list, so whatever played before the pop-up opens cannot
    // be mistaken for its fanfare.
    SoundManage::instance()->takePlayedSounds();
    WelldoneForm* form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getWindowID(), WINDOW_ID_WELLDONE);
    EXPECT_EQ(form->getLocalZOrder(), WelldoneForm::kPopZ);
    ASSERT_NE(form->getSkeleton(), nullptr);
    EXPECT_EQ(form->getSkeleton()->getCurrentAnimationName(), "animation1");
    EXPECT_EQ(form->getSkeleton()->getParent(), find("Img_Title"));
    EXPECT_EQ(find("Img_Title")->getOpacity(), 0);
    EXPECT_EQ(find("Img_Title_Light")->getLocalZOrder(), -1);
    EXPECT_LT(find("Img_Title_Light")->getOpacity(), 20);
    std::vector<int> sounds = SoundManage::instance()->takePlayedSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), WelldoneForm::kSoundFanfare), sounds.end());
    // The fanfare was taken above, so the single sound left after these frames is the cheer. Any
    // id from 503 to 508 is accepted.
    frames(35);
    sounds = SoundManage::instance()->takePlayedSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_GE(sounds[0], 503);
    EXPECT_LE(sounds[0], 508);
    frames(100);
    EXPECT_EQ(form->getSkeleton()->getCurrentAnimationName(), "animation2");
    EXPECT_GT(find("Img_Title_Light")->getOpacity(), 240);
}

TEST_F(WelldoneFormTest, TheButtonCannotBePressedDuringTheFirstSecond) {
    open();
    // With the frame in open(), the tap comes after 31 frames, about half a second at 60 frames a
    // second. The 60 frames that follow would show a close that was merely delayed.
    frames(30);
    tap(find("Btn_Close"));
    frames(60);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(continued, 0);
}

TEST_F(WelldoneFormTest, TheButtonClosesThePopupThenContinuesAndAsksForAnAd) {
    open();
    frames(90);
    // Counted after opening, so only host calls made from the tap onwards can raise it.
    const size_t before = host->calls().size();
    tap(find("Btn_Close"));
    // The button goes dead with the tap itself, so a second tap while the pop-up closes cannot run
    // the continuation twice.
    EXPECT_FALSE(find("Btn_Close")->isTouchEnabled());
    frames(15);
    EXPECT_EQ(continued, 0);
    frames(30);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(continued, 1);
    EXPECT_GT(host->calls().size(), before);
}

TEST_F(WelldoneFormTest, TheBackKeyDoesNothing) {
    open();
    // Waits out the button's one-second lock first, so the lock cannot be the reason the key has
    // no effect.
    frames(90);
    engine::Director::instance().getEventDispatcher().dispatchKey(engine::KeyCode::BACK, false);
    frames(60);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(continued, 0);
}

TEST_F(WelldoneFormTest, ItTakesThePlaceOfAnOpenMessageBox) {
    // A bare node with the message box's tag is enough, because the pop-up finds what it replaces
    // by tag and not by type.
    auto* box = engine::Node::create();
    engine::Director::instance().getRunningScene()->addChild(box, 10, WelldoneForm::kMessageBoxTag);
    open();
    EXPECT_EQ(
        engine::Director::instance().getRunningScene()->getChildByTag(WelldoneForm::kMessageBoxTag),
        nullptr);
}

TEST_F(WelldoneFormTest, Pictures) {
    open();
    frames(20);
    shot("welldone_opening");
    frames(130);
    shot("welldone");
    for (const auto& [w, h] : {std::pair{1024, 768}, {1920, 1080}, {2400, 1080}, {2048, 1536}}) {
        openFrame(w, h);
        engine::Director::instance().replaceScene(engine::Scene::create());
        frame(0);
        open();
        frames(150);
        shot("welldone_" + std::to_string(w) + "x" + std::to_string(h));
    }
}

}  // namespace
