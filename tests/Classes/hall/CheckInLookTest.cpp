// [hall][CheckInLook] the check-in pop-up as the player sees it, before its code exists: every
// widget the code finds, the time clock skeleton put on "Img_CheckIn" the way the code puts it
// (the picture itself transparent, the skeleton at its local origin, z 1, looping "stand"), the
// card swallowed by the slot when moved 200 down, "animation" ending in the pose "stand" starts
// with, and pictures (1920 x 1080, 1024 x 768, the card in the slot, the times stamped).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/LayoutReader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Director.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "support/GameFrame.h"

namespace {

using engine::ui::Widget;

constexpr const char* kLayout = "ui/UI_CheckIn.csb";
constexpr const char* kHall = "ui/UI_Hall.csb";
constexpr const char* kJson = "skeleton/checkin/dakaji.json";
constexpr const char* kAtlas = "skeleton/checkin/dakaji.atlas";
constexpr float kCardTravel = 200;  // how far the code moves the card down, and back up

class CheckInLook : public testing_support::GameFrameTest {
protected:
    // The hall behind, then the pop-up set up as its code will: Img_Center at the window's
    // centre, the clock's picture transparent itself with the skeleton at its origin.
    void open(bool withHall = true) {
        if (withHall) {
            if (engine::Node* hall = engine::LayoutReader::createNode(kHall)) {
                scene->addChild(hall);
                // the hall's own code widens its view to the window
                if (auto* view = dynamic_cast<engine::ui::ScrollView*>(
                        Widget::seekWidgetByName(hall, "ScrollView_Game"))) {
                    view->setContentSize(engine::Director::instance().getWinSize());
                }
            }
        }
        root = engine::LayoutReader::createNode(kLayout);
        ASSERT_NE(root, nullptr);
        scene->addChild(root, 10);
        Widget* centre = find("Img_Center");
        ASSERT_NE(centre, nullptr);
        const engine::Size window = engine::Director::instance().getWinSize();
        centre->setPosition(window.width / 2, window.height / 2);
        Widget* clock = find("Img_CheckIn");
        ASSERT_NE(clock, nullptr);
        clock->setCascadeOpacityEnabled(false);
        clock->setOpacity(0);
        skeleton = engine::SkeletonAnimation::createWithFile(kJson, kAtlas, 1.0f);
        ASSERT_NE(skeleton, nullptr);
        skeleton->setPosition(0, 0);
        clock->addChild(skeleton, 1);
        ASSERT_TRUE(skeleton->setAnimation(0, "stand", true));
        frame();
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    [[nodiscard]] Widget* find(const std::string& name) const {
        return Widget::seekWidgetByName(root, name);
    }
    static engine::Vec2 world(engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // World y of the top edge of the clock's case (the slot's mouth) in the current pose.
    [[nodiscard]] float slotTopY() const {
        const engine::SkeletonBone* body = skeleton->findBone("body");
        const engine::SkeletonSlot* slot = skeleton->findSlot("case");
        if (!body || !slot || !slot->attachment) return 0;
        const engine::RegionAttachment& a = *slot->attachment;
        const engine::Vec2 top = body->localToWorld({0, a.y + a.height / 2});
        return skeleton->convertToWorldSpace(top).y;
    }
    // The card's paper, without its drop shadow (6 points under the paper).
    [[nodiscard]] engine::Rect paper() const {
        engine::Rect r = find("Img_CheckIn_Page")->getWorldRect();
        return {r.origin.x, r.origin.y + 6, r.size.width, r.size.height - 6};
    }
    void moveCard(float dy) {
        Widget* card = find("Img_CheckIn_Page");
        card->setPosition(card->getPositionX(), card->getPositionY() + dy);
    }
    void showTimes() {
        auto* morning = dynamic_cast<engine::ui::Text*>(find("Label_CheckIn_Time"));
        auto* evening = dynamic_cast<engine::ui::Text*>(find("Label_CheckIn_Time_2"));
        ASSERT_NE(morning, nullptr);
        ASSERT_NE(evening, nullptr);
        morning->setString("08:30");
        evening->setString("17:45");
        morning->setVisible(true);
        evening->setVisible(true);
    }

    engine::Node* root = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(CheckInLook, HoldsEveryWidgetTheCodeFinds) {
    open(false);
    for (const char* name :
         {"Panel_Bg", "Img_Center", "Img_CheckIn", "Img_CheckIn_Page", "Label_CheckIn_Time",
          "Label_CheckIn_Time_2", "Img_Dot1", "Img_Dot2"}) {
        EXPECT_NE(find(name), nullptr) << name;
    }
    Widget* centre = find("Img_Center");
    EXPECT_FLOAT_EQ(centre->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(centre->getAnchorPoint().y, 0.5f);
    for (const char* name : {"Img_CheckIn", "Img_CheckIn_Page", "Img_Dot1", "Img_Dot2"}) {
        EXPECT_EQ(find(name)->getParent(), centre) << name;
    }
    // The clock's front is drawn over the card, so the slot can swallow it.
    EXPECT_GT(find("Img_CheckIn")->getLocalZOrder(), find("Img_CheckIn_Page")->getLocalZOrder());
    EXPECT_TRUE(find("Panel_Bg")->isTouchEnabled());
    for (const char* name : {"Label_CheckIn_Time", "Label_CheckIn_Time_2"}) {
        auto* label = dynamic_cast<engine::ui::Text*>(find(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->getParent(), find("Img_CheckIn_Page")) << name;
        EXPECT_EQ(label->getString(), "00:00") << name;
        EXPECT_FALSE(label->isVisible()) << name;  // shown once stamped
    }
}

TEST_F(CheckInLook, TheDimCoversTheWholeWindow) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1920, 1080}, {1024, 768}}) {
        openFrame(w, h);
        engine::Director::instance().replaceScene(scene = engine::Scene::create());
        frame(0);
        open(false);
        const engine::Rect dim = find("Panel_Bg")->getWorldRect();
        const engine::Size window = engine::Director::instance().getWinSize();
        EXPECT_LE(dim.getMinX(), 0) << w << "x" << h;
        EXPECT_LE(dim.getMinY(), 0) << w << "x" << h;
        EXPECT_GE(dim.getMaxX(), window.width) << w << "x" << h;
        EXPECT_GE(dim.getMaxY(), window.height) << w << "x" << h;
    }
}

TEST_F(CheckInLook, TheHandHintSlidesDownFromTheCardToTheClock) {
    open(false);
    const engine::Vec2 from = world(find("Img_Dot1")), to = world(find("Img_Dot2"));
    EXPECT_NEAR(from.x, to.x, 1);
    EXPECT_GE(from.y - to.y, 150);
    EXPECT_LE(from.y - to.y, 200);
    EXPECT_TRUE(paper().containsPoint(from));
    EXPECT_TRUE(skeleton->getPoseBoundingBox().size.width > 0);
}

TEST_F(CheckInLook, TheSlotSwallowsTheCardMovedDownAndShowsOnlyItsTop) {
    open(false);
    const float slot = slotTopY();
    // At rest the card stands in the slot: its foot hidden, nearly all of it out.
    EXPECT_LT(paper().getMinY(), slot);
    EXPECT_GT(paper().getMaxY() - slot, 200);
    moveCard(-kCardTravel);
    frame();
    EXPECT_GT(paper().getMaxY() - slotTopY(), 20);  // its header still shows
    EXPECT_LT(paper().getMaxY() - slotTopY(), 60);
    // ...and the rest is behind the clock's front, not under it.
    const engine::Rect clock = skeleton->getPoseBoundingBox();
    const engine::Vec2 clockBottom =
        skeleton->getParent()->convertToWorldSpace({clock.getMinX(), clock.getMinY()});
    EXPECT_GT(paper().getMinY(), clockBottom.y + 20);
}

TEST_F(CheckInLook, TheClockHasItsTwoAnimationsAndEndsThePunchAsItStands) {
    open(false);
    const engine::SkeletonData& data = skeleton->getSkeleton().getData();
    const engine::SkeletonAnimationData* stand = data.findAnimation("stand");
    const engine::SkeletonAnimationData* punch = data.findAnimation("animation");
    ASSERT_NE(stand, nullptr);
    ASSERT_NE(punch, nullptr);
    EXPECT_NEAR(stand->duration, 2.0f, 0.3f);
    EXPECT_GE(punch->duration, 1.0f);
    EXPECT_LE(punch->duration, 1.3f);

    ASSERT_TRUE(skeleton->setAnimation(0, "animation", false));
    int completions = 0;
    skeleton->setCompleteListener([&](int, int) { ++completions; });
    seconds(punch->duration + 0.1f);
    EXPECT_EQ(completions, 1);
    struct Pose {
        std::vector<engine::SkeletonBone> bones;
        std::vector<engine::SkeletonSlot> slots;
    };
    const Pose end{skeleton->getSkeleton().getBones(), skeleton->getSkeleton().getSlots()};
    ASSERT_TRUE(skeleton->setAnimation(0, "stand", true));
    frame(0);
    const Pose start{skeleton->getSkeleton().getBones(), skeleton->getSkeleton().getSlots()};
    for (size_t i = 0; i < end.bones.size(); ++i) {
        const engine::SkeletonBone &a = end.bones[i], &b = start.bones[i];
        const std::string& name = a.getName();
        EXPECT_NEAR(a.worldX, b.worldX, 0.01) << name;
        EXPECT_NEAR(a.worldY, b.worldY, 0.01) << name;
        for (auto [p, q] : {std::pair{a.a, b.a}, {a.b, b.b}, {a.c, b.c}, {a.d, b.d}}) {
            EXPECT_NEAR(p, q, 1e-3) << name;
        }
    }
    for (size_t i = 0; i < end.slots.size(); ++i) {
        const engine::SkeletonSlot &a = end.slots[i], &b = start.slots[i];
        EXPECT_EQ(a.attachment, b.attachment) << a.getName();
        EXPECT_NEAR(a.color.a, b.color.a, 0.01) << a.getName();
    }
}

TEST_F(CheckInLook, Pictures) {
    openFrame(1920, 1080);
    engine::Director::instance().replaceScene(scene = engine::Scene::create());
    frame(0);
    open();
    seconds(0.5f);
    shot("checkin_1920x1080");
    // The hall shows behind the dim to the window's right edge, as the game draws it.
    for (int x : {1000, 1500, 1910}) {
        const engine::Color4B at = pixel(x, 540);
        EXPECT_GT(at.r + at.g + at.b, 150) << "column " << x << " is black";
    }
    moveCard(-kCardTravel);
    seconds(0.3f);
    shot("checkin_card_in_slot");
    ASSERT_TRUE(skeleton->setAnimation(0, "animation", false));
    skeleton->addAnimation(0, "stand", true);
    seconds(0.22f);
    shot("checkin_punch");
    seconds(1.2f);
    moveCard(kCardTravel);
    showTimes();
    seconds(0.3f);
    shot("checkin_stamped");

    openFrame(1024, 768);
    engine::Director::instance().replaceScene(scene = engine::Scene::create());
    frame(0);
    open();
    seconds(0.5f);
    shot("checkin_1024x768");
}

}  // namespace
