// [hall][CookListForm] the order list's carousel turns and settles on one snack; the wanted snack
// shows the flag and plays the match sound; OK writes the snack into the job and calls back once
// the list has closed. A picture of the open list goes to $SNACK_SHOTS_DIR as cooklist_donut.png.
#include "hall/CookListForm.h"

#include <numbers>

#include "Entity/RoleList.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Widget.h"
#include "frame/UIManager.h"
#include "hall/CookListRotateMenu.h"
#include "hall/RoleArmature.h"
#include "support/CafeFixture.h"

namespace {

using engine::ui::Widget;

constexpr int kLily = 1, kDonut = 4, kCoffee = 1, kCookie = 2, kSandwich = 6;

class CookListFormTest : public testing_support::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        CookListForm::setCustomerSource([this] {
            return CookListCustomer{kLily, wanted, [this](bool got) { gotWanted = got; }};
        });
    }
    void TearDown() override {
        CookListForm::setCustomerSource(nullptr);
        GameScreenTest::TearDown();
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
    static bool played(int id) {
        for (int s : SoundManage::instance()->takePlayedSounds())
            if (s == id) return true;
        return false;
    }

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

// The arrows turn the carousel by one item, and glow between dim and bright without fading out.
TEST_F(CookListFormTest, TheArrowsTurnTheCarouselAndNeverFadeOut) {
    CookListForm* form = open();
    ASSERT_NE(form, nullptr);
    RotateMenu* menu = form->getRotateMenu();
    Widget* left = Widget::seekWidgetByName(form, "Btn_Left");
    Widget* right = Widget::seekWidgetByName(form, "Btn_Right");
    ASSERT_TRUE(left && right);
    tap(right);
    frames(30);
    EXPECT_EQ(menu->getCurrentTag(), kCookie);
    EXPECT_EQ(Player::getInstance()->snackType, kCookie);
    EXPECT_TRUE(played(RES_SOUND_BUTTON));
    tap(left);
    frames(30);
    tap(left);
    frames(30);
    EXPECT_EQ(menu->getCurrentTag(), kSandwich);
    for (int i = 0; i < 8; ++i) {
        frames(30);
        EXPECT_GE(left->getOpacity(), 150);
        EXPECT_GE(right->getOpacity(), 150);
    }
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
    tap(find("Btn_Ok"));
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
    tap(find("Btn_Ok"));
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
    Player::getInstance()->customerId = ben->getCustomerId();
    open();
    EXPECT_TRUE(ben->gotWantedSnack);
    EXPECT_TRUE(visible("Img_Flag"));
    EXPECT_EQ(Player::getInstance()->snackType, kCoffee);
}

// The job names its customer by id: once the customer is gone the job has none, and a
// customer's choice that comes late goes nowhere.
TEST_F(CookListFormTest, TheJobsCustomerIsFoundOnlyWhileItExists) {
    CookListCustomer late;
    {
        engine::RefPtr<RoleArmature> ben(
            RoleArmature::create(RoleList::getInstance()->getRoleByID(2), 0.7f));
        engine::RefPtr<RoleArmature> lily(
            RoleArmature::create(RoleList::getInstance()->getRoleByID(kLily), 0.7f));
        ASSERT_NE(ben.get(), nullptr);
        ASSERT_NE(lily.get(), nullptr);
        EXPECT_NE(ben->getCustomerId(), lily->getCustomerId());
        Player::getInstance()->customerId = ben->getCustomerId();
        EXPECT_EQ(jobCustomer(), ben.get());
        late = cookListCustomerOfJob();
        EXPECT_TRUE(late.present());
    }
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(jobCustomer(), nullptr);
    EXPECT_FALSE(cookListCustomerOfJob().present());
    ASSERT_TRUE(late.setGotWantedSnack);
    late.setGotWantedSnack(true);  // the customer has gone: nothing to write to
}

TEST_F(CookListFormTest, CloseLeavesWithoutCallback) {
    open();
    tap(find("Btn_Close"));
    frames(40);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_COOK_LIST), nullptr);
}

// The open list drawn in the software frame over the café's sky colour, with Lily wanting a
// donut and the carousel turned to it.
class CookListPictureTest : public CookListFormTest {
protected:
    void SetUp() override {
        CookListFormTest::SetUp();
        scene->addChild(engine::LayerColor::create({120, 230, 240, 255}), -1);
    }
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
    shot("cooklist_donut");
    const engine::Color4B corner = pixel(5, 5);  // the dimmed sky
    EXPECT_LT(corner.b, 240);
    Widget* bubble = find("Img_Flag");
    ASSERT_NE(bubble, nullptr);
    const engine::Rect badge = bubble->getWorldRect();
    const engine::Color4B flag =
        pixel(static_cast<int>(badge.getMidX()) - 14, 639 - static_cast<int>(badge.getMidY()) + 8);
    EXPECT_GT(flag.g, flag.r);  // the mint match flag on the bubble
}

}  // namespace
