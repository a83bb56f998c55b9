// [hall][WaiterAndHintLook] the waiter behind the bar and the clean-the-window hint as the hall
// shows them: the hall layout with the skeletons added the way the hall code adds them (the
// waiter in the transparent "Img_Waiter", the hint in "Panel_Window"), their one loop each, where
// they stand, and pictures of the bar and of the window at a few moments (shots for the eye).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/LayoutReader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "support/GameFrame.h"

namespace {

using engine::ui::Widget;

const char* const kWaiterJson = "skeleton/waiter/dianzhang.json";
const char* const kWaiterAtlas = "skeleton/waiter/dianzhang.atlas";
const char* const kHintJson = "skeleton/tips/tishikuang.json";
const char* const kHintAtlas = "skeleton/tips/tishikuang.atlas";

struct Loop {
    const char* json;
    const char* atlas;
    float seconds;
};
const Loop kLoops[] = {{kWaiterJson, kWaiterAtlas, 3.0f}, {kHintJson, kHintAtlas, 1.2f}};

// Every bone's place and every slot's picture and colour after that long of "animation" played
// once (which holds its last pose).
std::vector<float> poseAfter(const Loop& loop, float seconds, std::vector<std::string>* shown) {
    engine::RefPtr<engine::SkeletonAnimation> skeleton =
        engine::SkeletonAnimation::createWithFile(loop.json, loop.atlas, 1);
    std::vector<float> pose;
    if (!skeleton || !skeleton->setAnimation(0, "animation", false)) return pose;
    skeleton->update(seconds);
    for (const engine::SkeletonBone& bone : skeleton->getSkeleton().getBones())
        pose.insert(pose.end(), {bone.a, bone.b, bone.c, bone.d, bone.worldX, bone.worldY});
    for (const engine::SkeletonSlot& slot : skeleton->getSkeleton().getSlots()) {
        pose.push_back(slot.color.a);
        shown->push_back(slot.attachment ? slot.attachment->name : "");
    }
    return pose;
}

class WaiterAndHintLook : public testing_support::GameFrameTest {
protected:
    // The hall with both skeletons, as the hall code sets them up.
    void openHall() {
        hall_ = engine::LayoutReader::createNode("ui/UI_Hall.csb");
        ASSERT_NE(hall_, nullptr);
        scene->addChild(hall_);
        // as wide as the window, as the hall makes it
        find("ScrollView_Game")->setContentSize(engine::Director::instance().getWinSize());
        Widget* image = find("Img_Waiter");
        ASSERT_NE(image, nullptr);
        image->setCascadeOpacityEnabled(false);
        image->setOpacity(0);
        waiter_ = engine::SkeletonAnimation::createWithFile(kWaiterJson, kWaiterAtlas, 1);
        ASSERT_NE(waiter_, nullptr);
        ASSERT_TRUE(waiter_->setAnimation(0, "animation", true));
        waiter_->setPosition(75, 0);
        image->addChild(waiter_);
        Widget* window = find("Panel_Window");
        ASSERT_NE(window, nullptr);
        hint_ = engine::SkeletonAnimation::createWithFile(kHintJson, kHintAtlas, 1);
        ASSERT_NE(hint_, nullptr);
        ASSERT_TRUE(hint_->setAnimation(0, "animation", true));
        hint_->setPosition(window->getContentSize().width * 0.5f,
                           window->getContentSize().height * 0.2f);
        window->addChild(hint_, 6);
        frame();
    }
    Widget* find(const char* name) { return Widget::seekWidgetByName(hall_, name); }
    // Scrolls the hall as the hall's follower does: the inner container and "Panel_Game" at x.
    void scrollTo(float x) {
        auto* view = dynamic_cast<engine::ui::ScrollView*>(find("ScrollView_Game"));
        ASSERT_NE(view, nullptr);
        view->setInnerContainerPosition({x, 0});
        find("Panel_Game")->setPosition(x, 0);
    }
    // Runs frames up to that time of the loops (counted from openHall) and saves a picture.
    void shotAt(float seconds, const std::string& name) {
        while (played_ + 1.0f / 120 < seconds) {
            frame();
            played_ += 1.0f / 60;
        }
        shot(name);
    }
    void pictures(const std::string& size) {
        ASSERT_NO_FATAL_FAILURE(openHall());
        scrollTo(0);
        shotAt(0.3f, "waiter_polishing_" + size);
        shotAt(0.95f, "waiter_blink_" + size);
        shotAt(2.4f, "waiter_nod_" + size);
        // the window's middle on the screen's middle, as far as the hall's right end allows
        const engine::Size screen = engine::Director::instance().getWinSize();
        scrollTo(std::max(screen.width / 2 - 1895, screen.width - 2400));
        played_ = 0;
        hint_->setAnimation(0, "animation", true);
        shotAt(0.05f, "hint_landed_" + size);
        shotAt(0.55f, "hint_up_" + size);
        shotAt(0.95f, "hint_falling_" + size);
    }
    engine::Node* hall_ = nullptr;
    engine::SkeletonAnimation* waiter_ = nullptr;
    engine::SkeletonAnimation* hint_ = nullptr;
    float played_ = 0;
};

TEST_F(WaiterAndHintLook, EachHasItsLoop) {
    for (const auto& [json, atlas] :
         {std::pair{kWaiterJson, kWaiterAtlas}, std::pair{kHintJson, kHintAtlas}}) {
        engine::RefPtr<engine::SkeletonAnimation> skeleton =
            engine::SkeletonAnimation::createWithFile(json, atlas, 1);
        ASSERT_NE(skeleton, nullptr) << json;
        EXPECT_TRUE(skeleton->hasAnimation("animation")) << json;
        EXPECT_TRUE(skeleton->setAnimation(0, "animation", true)) << json;
    }
}

// The last pose of each loop is its first, so looping shows no jump.
TEST_F(WaiterAndHintLook, EachLoopIsSeamless) {
    for (const Loop& loop : kLoops) {
        engine::RefPtr<engine::SkeletonAnimation> skeleton =
            engine::SkeletonAnimation::createWithFile(loop.json, loop.atlas, 1);
        ASSERT_NE(skeleton, nullptr) << loop.json;
        const auto* animation = skeleton->getSkeleton().getData().findAnimation("animation");
        ASSERT_NE(animation, nullptr) << loop.json;
        EXPECT_NEAR(animation->duration, loop.seconds, 0.01f) << loop.json;
        std::vector<std::string> firstShown, lastShown;
        const std::vector<float> first = poseAfter(loop, 0, &firstShown);
        const std::vector<float> last = poseAfter(loop, loop.seconds + 1, &lastShown);
        ASSERT_FALSE(first.empty()) << loop.json;
        ASSERT_EQ(first.size(), last.size()) << loop.json;
        EXPECT_EQ(firstShown, lastShown) << loop.json;
        for (size_t i = 0; i < first.size(); ++i)
            EXPECT_NEAR(first[i], last[i], 0.01f) << loop.json << " value " << i;
    }
}

// Feet on the picture's bottom edge, as tall as the old picture's figure, a head above the
// counter: only what stands above the bar's top (100 points up) shows.
TEST_F(WaiterAndHintLook, TheWaiterStandsBehindTheBar) {
    ASSERT_NO_FATAL_FAILURE(openHall());
    for (int step = 0; step < 6; ++step) {
        const engine::Rect pose = waiter_->getPoseBounds();
        EXPECT_NEAR(pose.getMinY(), 0, 3) << step;
        EXPECT_GT(pose.getMaxY(), 215) << step;
        EXPECT_LT(pose.getMaxY(), 255) << step;
        EXPECT_LT(pose.getMaxX() - pose.getMinX(), 150) << step;
        frames(30);
    }
    Widget* image = find("Img_Waiter");
    Widget* bar = find("Img_Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(image->getLocalZOrder(), bar->getLocalZOrder());
    const engine::Vec2 feet = image->convertToWorldSpace(waiter_->getPosition());
    EXPECT_NEAR(feet.x, image->getWorldRect().getMidX(), 0.5);
    EXPECT_NEAR(feet.y, image->getWorldRect().getMinY(), 0.5);
}

// Its bottom on the spot (the arrow bobs up from it), 80 to 97 points tall (the menu bar's top
// row comes down to 147 points above the window's foot on a phone), inside the window's frame.
TEST_F(WaiterAndHintLook, TheHintSitsOnTheWindow) {
    ASSERT_NO_FATAL_FAILURE(openHall());
    const engine::Size window = find("Panel_Window")->getContentSize();
    for (int step = 0; step < 8; ++step) {
        const engine::Rect pose = hint_->getPoseBoundingBox();
        EXPECT_GT(pose.getMinY(), window.height * 0.2f - 2) << step;
        EXPECT_LT(pose.getMinY(), window.height * 0.2f + 9) << step;
        EXPECT_GT(pose.size.height, 80) << step;
        EXPECT_LT(pose.size.height, 97) << step;
        EXPECT_GT(pose.getMinX(), 30) << step;
        EXPECT_LT(pose.getMaxX(), window.width - 30) << step;
        EXPECT_LT(pose.getMaxY(), window.height) << step;
        frames(9);
    }
}

TEST_F(WaiterAndHintLook, PicturesAt1920x1080) {
    openFrame(1920, 1080);
    scene = engine::Scene::create();
    engine::Director::instance().replaceScene(scene);
    frame(0);
    pictures("1920x1080");
}

TEST_F(WaiterAndHintLook, PicturesAt1024x768) {
    openFrame(1024, 768);
    scene = engine::Scene::create();
    engine::Director::instance().replaceScene(scene);
    frame(0);
    pictures("1024x768");
}

}  // namespace
