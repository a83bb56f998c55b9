// [hall][ShopSignLook] the shop-sign pop-up as the player sees it: every widget the code finds,
// the sign skeleton's four animations, seamless hand-overs from the played-once animations to
// their loops, and pictures of the OPEN and CLOSED signs over the hall (shots for the eye).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/LayoutReader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "support/GameFrame.h"

namespace {

using engine::ui::Widget;

const char* const kNewDayLayout = "ui/UI_Hall_NewDay.csb";
const char* const kSignJson = "skeleton/menpai/menpai.json";
const char* const kSignAtlas = "skeleton/menpai/menpai.atlas";
const std::vector<std::string> kAnimations = {"animation_open", "animation_open2",
                                              "animation_close", "animation_close2"};

engine::SkeletonAnimation* makeSign() {
    return engine::SkeletonAnimation::createWithFile(kSignJson, kSignAtlas, 1.0f);
}

// The pose of a sign after `seconds` of an animation, sampled at every bone and slot.
struct Pose {
    std::vector<float> numbers;
    std::vector<std::string> attachments;
};

Pose poseAfter(const std::string& animation, float seconds) {
    engine::RefPtr<engine::SkeletonAnimation> sign = makeSign();
    Pose pose;
    if (!sign) return pose;
    sign->setAnimation(0, animation, false);
    sign->update(seconds);
    for (const engine::SkeletonBone& bone : sign->getSkeleton().getBones()) {
        pose.numbers.insert(pose.numbers.end(),
                            {bone.a, bone.b, bone.c, bone.d, bone.worldX, bone.worldY});
    }
    for (const engine::SkeletonSlot& slot : sign->getSkeleton().getSlots()) {
        // a hidden part may be anywhere: only what shows must meet
        const float alpha = slot.attachment ? slot.color.a : 0;
        pose.numbers.push_back(alpha);
        pose.attachments.push_back(alpha > 0 ? slot.attachment->name : "");
    }
    return pose;
}

class ShopSignLook : public testing_support::GameFrameTest {
protected:
    // The pop-up over the hall, laid out as the code does: the centre group at the window's
    // middle and transparent itself, the sign at the centre of the title.
    engine::SkeletonAnimation* open(const std::string& first, const std::string& then) {
        const engine::Size window = engine::Director::instance().getWinSize();
        if (engine::Node* hall = engine::LayoutReader::createNode("ui/UI_Hall.csb")) {
            scene->addChild(hall);
            // the hall's own code widens its view to the window
            if (auto* view = dynamic_cast<engine::ui::ScrollView*>(
                    Widget::seekWidgetByName(hall, "ScrollView_Game"))) {
                view->setContentSize(window);
            }
        }
        engine::Node* popup = engine::LayoutReader::createNode(kNewDayLayout);
        if (!popup) return nullptr;
        scene->addChild(popup, 100);
        Widget* centre = Widget::seekWidgetByName(popup, "Img_Center");
        if (!centre) return nullptr;
        centre->setPosition(window.width / 2, window.height / 2);
        centre->setCascadeOpacityEnabled(false);
        centre->setOpacity(0);
        Widget* title = Widget::seekWidgetByName(popup, "Img_Title");
        engine::SkeletonAnimation* sign = makeSign();
        if (!sign || !title) return nullptr;
        sign->setAnimation(0, first, false);
        if (!then.empty()) sign->addAnimation(0, then, true);
        const engine::Size size = title->getContentSize();
        sign->setPosition(size.width / 2, size.height / 2);
        title->addChild(sign, 10);
        return sign;
    }
    Widget* find(const char* name) { return Widget::seekWidgetByName(scene, name); }
    void pictures(const std::string& size) {
        ASSERT_NE(open("animation_open", "animation_open2"), nullptr);
        frames(52);  // just turned round to OPEN, still swinging
        shot("shopsign_opening_" + size);
        frames(88);
        shot("shopsign_open_" + size);
        replaceScene();
        ASSERT_NE(open("animation_close", "animation_close2"), nullptr);
        frames(150);
        EXPECT_TRUE(find("Btn_Close")->isVisible());
        shot("shopsign_closed_" + size);
    }
    void replaceScene() {
        scene = engine::Scene::create();
        engine::Director::instance().replaceScene(scene);
        frame(0);
    }
};

TEST_F(ShopSignLook, HoldsEveryWidgetTheCodeFinds) {
    engine::Node* popup = engine::LayoutReader::createNode(kNewDayLayout);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    const std::vector<std::pair<const char*, const char*>> parents = {
        {"Panel_Bg", nullptr},
        {"Img_Center", nullptr},
        {"Panel_Board", "Img_Center"},
        {"Panel_Board_Up", "Panel_Board"},
        {"Img_Title", "Panel_Board_Up"},
        {"Panel_Board_Down", "Panel_Board"},
        {"Btn_Close", "Panel_Board_Down"}};
    for (const auto& [name, parent] : parents) {
        Widget* widget = find(name);
        ASSERT_NE(widget, nullptr) << name;
        if (parent) {
            EXPECT_EQ(widget->getParent(), find(parent)) << name;
        }
    }
    EXPECT_NE(dynamic_cast<engine::ui::Button*>(find("Btn_Close")), nullptr);
    EXPECT_TRUE(find("Panel_Bg")->isTouchEnabled());
    EXPECT_TRUE(find("Panel_Bg")->isSwallowTouches());
    // it dims the widest and the tallest windows the game allows
    EXPECT_GE(find("Panel_Bg")->getContentSize().width, 1600);
    EXPECT_GE(find("Panel_Bg")->getContentSize().height, 1200);
}

TEST_F(ShopSignLook, TheSignHasItsFourAnimations) {
    engine::RefPtr<engine::SkeletonAnimation> sign = makeSign();
    ASSERT_NE(sign, nullptr);
    for (const std::string& name : kAnimations) EXPECT_TRUE(sign->hasAnimation(name)) << name;
}

TEST_F(ShopSignLook, TheOnceAnimationsEndWhereTheirLoopsBegin) {
    for (const auto& [once, loop] : {std::pair{"animation_open", "animation_open2"},
                                     std::pair{"animation_close", "animation_close2"}}) {
        const Pose end = poseAfter(once, 5);
        const Pose start = poseAfter(loop, 0);
        ASSERT_FALSE(end.numbers.empty());
        ASSERT_EQ(end.numbers.size(), start.numbers.size());
        EXPECT_EQ(end.attachments, start.attachments) << once;
        for (size_t i = 0; i < end.numbers.size(); ++i) {
            EXPECT_NEAR(end.numbers[i], start.numbers[i], 0.01f) << once << " value " << i;
        }
    }
}

TEST_F(ShopSignLook, PicturesAt1920x1080) {
    openFrame(1920, 1080);
    replaceScene();
    pictures("1920x1080");
}

TEST_F(ShopSignLook, PicturesAt1024x768) {
    openFrame(1024, 768);
    replaceScene();
    pictures("1024x768");
}

}  // namespace
