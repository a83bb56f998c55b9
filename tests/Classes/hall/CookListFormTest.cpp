// [hall][CookListForm] the order list's carousel turns and settles on one snack; the wanted snack
// shows the flag and plays the match sound; OK writes the snack into the job and calls back once
// the list has closed. A picture of the open list is saved when SNACK_COOKLIST_SHOT names a file.
#include "hall/CookListForm.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Entity/RoleList.h"
#include "Entity/SoundList.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Widget.h"
#include "frame/UIManager.h"
#include "hall/CookListRotateMenu.h"
#include "hall/RoleArmature.h"
#include "support/GameResources.h"
#include "support/TempDir.h"

namespace {

using engine::ui::Widget;

constexpr int kLily = 1, kDonut = 4, kCoffee = 1, kCookie = 2, kSandwich = 6;

class CookListFormTest : public testing_support::GameResourcesTest {
protected:
    void SetUp() override {
        GameResourcesTest::SetUp();
        engine::FileUtils::instance().setWritablePath(dir.path());
        engine::UserDefault::instance().resetForTests();
        Player::getInstance()->reset();
        SoundManage::instance()->resetForTests(SoundList::getInstance());
        CookListForm::setCustomerSource([this] {
            return CookListCustomer{kLily, wanted, [this](bool got) { gotWanted = got; }};
        });
    }
    void TearDown() override {
        CookListForm::setCustomerSource(nullptr);
        Player::getInstance()->reset();
        GameResourcesTest::TearDown();
        engine::UserDefault::instance().resetForTests();
    }
    CookListForm* open() {
        CookListForm* form = CookListForm::createInst();
        EXPECT_NE(form, nullptr);
        if (!form) return nullptr;
        form->setCallback([this] { ++callbacks; });
        form->show();
        frames(60);  // opening animation, first settle and the delayed close button
        SoundManage::instance()->takePlayedSounds();
        return form;
    }
    // A finger sliding across the carousel's middle by dx points, in small steps.
    void drag(RotateMenu* menu, float dx) {
        const engine::Size size = menu->getContentSize();
        engine::Vec2 p = menu->convertToWorldSpace({size.width / 2, size.height / 2});
        auto& events = engine::Director::instance().getEventDispatcher();
        events.dispatchTouchBegan(0, p);
        for (int i = 0; i < 8; ++i) {
            p.x += dx / 8;
            events.dispatchTouchMoved(0, p);
            frame();
        }
        events.dispatchTouchEnded(0, p);
        frames(30);  // the settle
    }
    void tap(const char* name) {
        Widget* w = Widget::seekWidgetByName(scene, name);
        ASSERT_NE(w, nullptr) << name;
        const engine::Rect r = w->getWorldRect();
        auto& events = engine::Director::instance().getEventDispatcher();
        events.dispatchTouchBegan(0, {r.getMidX(), r.getMidY()});
        frame();
        events.dispatchTouchEnded(0, {r.getMidX(), r.getMidY()});
        frame();
    }
    static bool played(int id) {
        for (int s : SoundManage::instance()->takePlayedSounds())
            if (s == id) return true;
        return false;
    }
    static bool visible(const char* name) {
        Widget* w = Widget::seekWidgetByName(engine::Director::instance().getRunningScene(), name);
        return w && w->isVisible();
    }

    testing_support::TempDir dir;
    int wanted = kDonut;
    bool gotWanted = false;
    int callbacks = 0;
};

TEST_F(CookListFormTest, SixSnacksOnTheEllipseWithTheFirstInFront) {
    CookListForm* form = open();
    ASSERT_NE(form, nullptr);
    RotateMenu* menu = form->getRotateMenu();
    ASSERT_EQ(menu->getItems().size(), 6u);
    EXPECT_FLOAT_EQ(menu->getUnitAngle(), std::numbers::pi_v<float> / 3);
    EXPECT_EQ(menu->getCurrentTag(), kCoffee);
    const engine::Size size = menu->getContentSize();
    const engine::ui::MenuItem* front = menu->getItems()[0];
    EXPECT_NEAR(front->getPositionX(), size.width / 2, 0.01);
    EXPECT_NEAR(front->getPositionY(), size.height / 2 - size.height / 8, 0.01);
    EXPECT_EQ(front->getOpacity(), 255);
    EXPECT_FLOAT_EQ(front->getScale(), 1.0f);
    EXPECT_TRUE(front->isSelected());
    EXPECT_NEAR(menu->getItems()[3]->getScale(), 0.5f, 1e-4);  // the one at the back
    EXPECT_EQ(menu->getItems()[3]->getOpacity(), 129);
    EXPECT_TRUE(visible("Img_SelIcon"));
    EXPECT_EQ(Player::getInstance()->snackType, kCoffee);
}

TEST_F(CookListFormTest, DragsSettleOnTheNeighbourItems) {
    CookListForm* form = open();
    ASSERT_NE(form, nullptr);
    RotateMenu* menu = form->getRotateMenu();
    const float half = menu->getContentSize().width / 2;
    drag(menu, half);  // one unit angle forward brings the last item round
    EXPECT_EQ(menu->getCurrentTag(), kSandwich);
    drag(menu, -half);
    drag(menu, -half);
    EXPECT_EQ(menu->getCurrentTag(), kCookie);
    EXPECT_EQ(Player::getInstance()->snackType, kCookie);
    drag(menu, -half / 12);  // too short to turn: a tap keeps the item
    EXPECT_EQ(menu->getCurrentTag(), kCookie);
}

TEST_F(CookListFormTest, TheWantedSnackShowsTheFlagAndTurningAwayHidesIt) {
    CookListForm* form = open();
    ASSERT_NE(form, nullptr);
    RotateMenu* menu = form->getRotateMenu();
    EXPECT_TRUE(visible("Img_TargetIcon"));
    EXPECT_FALSE(visible("Img_Flag"));
    const float half = menu->getContentSize().width / 2;
    for (int i = 0; i < 3; ++i) drag(menu, -half);  // coffee -> cookie -> cupcake -> donut
    EXPECT_EQ(menu->getCurrentTag(), kDonut);
    EXPECT_TRUE(gotWanted);
    EXPECT_TRUE(visible("Img_Flag"));
    EXPECT_TRUE(played(512));
    drag(menu, half);
    EXPECT_FALSE(gotWanted);
    EXPECT_FALSE(visible("Img_Flag"));
    EXPECT_FALSE(played(512));
}

TEST_F(CookListFormTest, OkWritesTheSnackAndCallsBackAfterClosing) {
    CookListForm* form = open();
    ASSERT_NE(form, nullptr);
    drag(form->getRotateMenu(), -form->getRotateMenu()->getContentSize().width / 2);
    tap("Btn_Ok");
    EXPECT_EQ(callbacks, 0);
    frames(30);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Player::getInstance()->snackType, kCookie);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_COOK_LIST), nullptr);
}

TEST_F(CookListFormTest, WithoutACustomerOkDoesNothing) {
    CookListForm::setCustomerSource([] { return CookListCustomer{}; });
    CookListForm* form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(visible("Img_SelIcon"));
    EXPECT_EQ(Player::getInstance()->snackType, 0);
    tap("Btn_Ok");
    frames(40);
    EXPECT_EQ(callbacks, 0);
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_ID_COOK_LIST), nullptr);
}

TEST_F(CookListFormTest, ReadsTheCustomerOfTheJob) {
    CookListForm::setCustomerSource(nullptr);
    engine::RefPtr<RoleArmature> ben(
        RoleArmature::create(RoleList::getInstance()->getRoleByID(2), 0.7f));
    ASSERT_NE(ben.get(), nullptr);
    ben->wantedSnack = kCoffee;  // the snack in front when the list opens
    Player::getInstance()->customer = ben.get();
    open();
    EXPECT_TRUE(ben->gotWantedSnack);
    EXPECT_TRUE(visible("Img_Flag"));
    EXPECT_EQ(Player::getInstance()->snackType, kCoffee);
}

TEST_F(CookListFormTest, CloseLeavesWithoutCallback) {
    open();
    tap("Btn_Close");
    frames(40);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_COOK_LIST), nullptr);
}

// The open list drawn in the software frame over the café's sky colour, with Lily wanting a
// donut and the carousel turned to it.
class CookListPictureTest : public testing_support::RenderTest {
protected:
    void SetUp() override {
        openTarget(960, 640, 960, 640);
        engine::FileUtils& files = engine::FileUtils::instance();
        if (const char* root = std::getenv("SNACK_RES_ROOT")) files.setResourceRoot(root);
        files.setSearchPaths({"res"});
        files.setWritablePath(dir.path());
        engine::UserDefault::instance().resetForTests();
        SoundManage::instance()->resetForTests(SoundList::getInstance());
        Player::getInstance()->reset();
        engine::Director::instance().runWithScene(scene.get());
        engine::Director::instance().mainLoop(0);  // the scene becomes the running one
        scene->addChild(engine::LayerColor::create({120, 230, 240, 255}), -1);
    }
    void TearDown() override {
        CookListForm::setCustomerSource(nullptr);
        Player::getInstance()->reset();
        closeTarget();
        engine::UserDefault::instance().resetForTests();
        engine::FileUtils::instance().resetForTests();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop(1.0f / 60);
    }
    testing_support::TempDir dir;
};

TEST_F(CookListPictureTest, DrawsTheBoardTheCustomerAndTheCarousel) {
    CookListForm::setCustomerSource([] { return CookListCustomer{kLily, kDonut, {}}; });
    CookListForm* form = CookListForm::createInst();
    ASSERT_NE(form, nullptr);
    form->show();
    frames(40);
    RotateMenu* menu = form->getRotateMenu();
    for (int i = 0; i < 3; ++i) {
        menu->setAngle(menu->getAngle() - menu->getUnitAngle());
        menu->rectify(false);
        menu->updatePositionWithAnimation();
        frames(30);
    }
    ASSERT_EQ(menu->getCurrentTag(), kDonut);
    frames(120);  // the customer's voice and the arrows' fades
    render();
    if (const char* path = std::getenv("SNACK_COOKLIST_SHOT"))
        engine::saveScreenshot(renderer, path);
    const engine::Color4B corner = pixel(5, 5);  // the dimmed sky
    EXPECT_LT(corner.b, 240);
    const engine::Rect badge = Widget::seekWidgetByName(scene.get(), "Img_Flag")->getWorldRect();
    const engine::Color4B flag =
        pixel(static_cast<int>(badge.getMidX()) - 14, 639 - static_cast<int>(badge.getMidY()) + 8);
    EXPECT_GT(flag.g, flag.r);  // the mint match flag on the bubble
}

}  // namespace
