// [scenarios][order] one customer's road to an order, by injected touches on the shipped hall
// routes: in through the door, a wait at the bar, a tap on the tip, the walk to the seat and
// the order bubble; a tap on the customer opens the order list, whose carousel shows the flag
// (and sound 512) on the wanted snack and clears it when turned away; OK writes the snack into
// the current job. The hall's part (which customer, which seat, opening the list) is played by
// the test the way the hall does it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Entity/RoleList.h"
#include "Entity/SoundList.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/Widget.h"
#include "frame/UIManager.h"
#include "hall/CookListForm.h"
#include "hall/CookListRotateMenu.h"
#include "hall/RoleArmature.h"
#include "support/GameFrame.h"
#include "support/TempDir.h"

namespace {

using engine::ui::Widget;
constexpr int kSeat = 3, kDonut = 4;

class OrderScenario : public testing_support::GameFrameTest {
protected:
    void SetUp() override {
        GameFrameTest::SetUp();
        engine::FileUtils::instance().setWritablePath(data.path());
        engine::UserDefault::instance().resetForTests();
        engine::AudioEngine::install(std::make_unique<engine::RecordingAudio>());
        SoundManage::instance()->resetForTests(SoundList::getInstance());
        Player::getInstance()->reset();
        hall = engine::Node::create();
        scene->addChild(hall);
    }
    void TearDown() override {
        Player::getInstance()->reset();
        engine::AudioEngine::end();
        GameFrameTest::TearDown();
        engine::UserDefault::instance().resetForTests();
    }
    // Runs frames while the customer walks; false if it still walks after a minute.
    static bool walkOn(RoleArmature* role) {
        for (int i = 0; i < 3600 && role->getRoleStatus() == ROLE_STATUS_WALKING; ++i) frame();
        return role->getRoleStatus() != ROLE_STATUS_WALKING;
    }
    static void touch(engine::Vec2 from, engine::Vec2 to, int steps) {
        auto& events = engine::Director::instance().getEventDispatcher();
        events.dispatchTouchBegan(0, from);
        for (int i = 1; i <= steps; ++i) {
            events.dispatchTouchMoved(0, from + (to - from) * (static_cast<float>(i) / steps));
            frame();
        }
        frame();
        events.dispatchTouchEnded(0, to);
        frame();
    }
    static engine::Vec2 centre(Widget* w) {
        const engine::Rect r = w->getWorldRect();
        return {r.getMidX(), r.getMidY()};
    }
    static void tap(Widget* w) {
        ASSERT_NE(w, nullptr);
        touch(centre(w), centre(w), 0);
    }
    void turnCarousel(float dx) {
        RotateMenu* menu = list->getRotateMenu();
        const engine::Size size = menu->getContentSize();
        const engine::Vec2 middle = menu->convertToWorldSpace({size.width / 2, size.height / 2});
        touch(middle, middle + engine::Vec2{dx, 0}, 8);
        frames(30);  // the carousel settles
    }
    static bool played(int id) {
        const std::vector<int> ids = SoundManage::instance()->takePlayedSounds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    static bool shown(engine::Node* root, const char* name) {
        Widget* w = Widget::seekWidgetByName(root, name);
        return w && w->isVisible();
    }

    testing_support::TempDir data;
    engine::Node* hall = nullptr;
    CookListForm* list = nullptr;
    int listClosed = 0;
};

TEST_F(OrderScenario, ACustomerIsSeatedOrdersAndGetsTheWantedSnackChosen) {
    RoleArmature* role = RoleArmature::create(RoleList::getInstance()->getRoleByID(1), 0.7f);
    ASSERT_NE(role, nullptr);
    role->goPathId = 2 * kSeat - 1;
    role->backPathId = 2 * kSeat;
    role->barTag = 2;
    role->seatNo = kSeat;
    role->wantedSnack = kDonut;
    // The hall's answer to a tap on a seated customer: a fresh job for it, and the order list.
    role->setTouchCallback([this, role](engine::Ref*, Widget::TouchEventType type) {
        if (type != Widget::TouchEventType::ENDED || list) return;
        Player::getInstance()->reset();
        Player::getInstance()->customerId = role->getCustomerId();
        list = CookListForm::createInst();
        list->setCallback([this] { ++listClosed; });
        list->show();
    });
    hall->addChild(role, -3);

    role->startGo();
    ASSERT_TRUE(walkOn(role));
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_AT_BAR);
    frames(60);  // the tip bubble pops in
    EXPECT_TRUE(shown(role, "Image_Tip"));
    tap(Widget::seekWidgetByName(role, "Image_Tip"));
    ASSERT_TRUE(walkOn(role));
    EXPECT_EQ(role->getRoleStatus(), ROLE_STATUS_SEATED);
    EXPECT_EQ(role->getCurrentAnimationName(), "sit");
    frames(30);
    EXPECT_TRUE(shown(role, "Image_Dialog"));

    tap(Widget::seekWidgetByName(role, "Panel_Role"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_COOK_LIST), list);
    frames(60);
    (void)SoundManage::instance()->takePlayedSounds();
    const float step = -list->getRotateMenu()->getContentSize().width / 2;
    for (int i = 0; i < 3; ++i) turnCarousel(step);  // coffee, cookie, cupcake, donut
    EXPECT_TRUE(shown(list, "Img_Flag"));
    EXPECT_TRUE(played(512));
    EXPECT_TRUE(role->gotWantedSnack);
    turnCarousel(-step);
    EXPECT_FALSE(shown(list, "Img_Flag"));
    EXPECT_FALSE(role->gotWantedSnack);
    turnCarousel(step);
    tap(Widget::seekWidgetByName(list, "Btn_Ok"));
    frames(40);
    EXPECT_EQ(Player::getInstance()->snackType, kDonut);
    EXPECT_EQ(listClosed, 1);
    // The seat lies beyond the frame's right edge: the room is moved to it, as the hall scrolls,
    // so the picture shows the seated customer.
    hall->setPositionX(hall->getPositionX() + 480 - role->convertToWorldSpace({0, 0}).x);
    shot("order_scenario_done");
}

}  // namespace
