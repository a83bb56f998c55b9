// The smaller widgets: text sizes, character-map text, the loading bar's filled part, the text
// field's limits and keyboard attachment, and menus routing touches to their items.
#include <gtest/gtest.h>

#include "TouchRecorder.h"
#include "engine/core/Ref.h"
#include "engine/render/FontFixture.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "support/RunningScene.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using namespace engine::ui;
using testing_support::Finger;

class WidgetKindsTest : public testing_support::RunningSceneTest {
protected:
    // The base class is set up before the font check because TearDown runs even for a skipped
    // test. The skip covers every test of this fixture, including those that draw no text.
    void SetUp() override {
        RunningSceneTest::SetUp();
        if (!testing_support::FontRoot::hasLatin()) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    void TearDown() override {
        RunningSceneTest::TearDown();
        engine::AutoreleasePool::instance().drain();
    }
    testing_support::FontRoot fonts;
};

TEST_F(WidgetKindsTest, TextFollowsItsTextUntilGivenAnArea) {
    Text* text = Text::create("Coins", "", 20);
    // This is a copy, so it still holds the old size after the string changes.
    const Size natural = text->getContentSize();
    EXPECT_GT(natural.width, 0);
    text->setString("Coins and more coins");
    EXPECT_GT(text->getContentSize().width, natural.width);
    // Once an area is set, it decides the size and the string no longer does. At 60 points wide,
    // the longer text has to wrap.
    text->setTextAreaSize({60, 100});
    EXPECT_EQ(text->getContentSize(), Size(60, 100));
    EXPECT_GT(text->getVirtualRenderer()->getStringNumLines(), 1);  // wrapped to the width
    EXPECT_EQ(text->automationText(), "Coins and more coins");
    Text* chinese = Text::create("金币", "", 20);
    // The length counts characters, not bytes: these two take six bytes in UTF-8.
    EXPECT_EQ(chinese->getStringLength(), 2u);
}

TEST_F(WidgetKindsTest, TextAtlasIsOneCellPerCharacterEvenWithoutItsMap) {
    // The size comes from the cell and the number of characters, 3 x 18 = 54 wide, so the missing
    // picture makes no difference to the layout.
    TextAtlas* score = TextAtlas::create("120", "missing/digits.png", 18, 24, "0");
    EXPECT_EQ(score->getContentSize(), Size(54, 24));
    score->setString("7");
    EXPECT_EQ(score->getContentSize(), Size(18, 24));
    EXPECT_EQ(score->getString(), "7");
}

TEST_F(WidgetKindsTest, LoadingBarShowsItsPercentFromTheChosenSide) {
    LoadingBar* bar = LoadingBar::create();
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize({200, 20});
    bar->setPercent(25);
    // A quarter of 200 is 50. Filled from the right, the same 50 points start at 200 - 50 = 150.
    EXPECT_EQ(bar->getFilledRect(), Rect(0, 0, 50, 20));
    bar->setDirection(LoadingBar::Direction::RIGHT);
    EXPECT_EQ(bar->getFilledRect(), Rect(150, 0, 50, 20));
    // Values outside 0 to 100 are brought to the nearest end rather than refused.
    bar->setPercent(140);
    EXPECT_EQ(bar->getPercent(), 100);
    bar->setPercent(-3);
    EXPECT_EQ(bar->getPercent(), 0);
}

TEST_F(WidgetKindsTest, TextFieldKeepsItsLimitAndAttachesOnATap) {
    TextField* field = TextField::create("Your name", "", 20);
    field->ignoreContentAdaptWithSize(false);
    field->setContentSize({200, 40});
    field->setAnchorPoint({0, 0});
    field->setPosition(10, 10);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(4);
    std::vector<TextField::EventType> events;
    field->addEventListener([&](engine::Ref*, TextField::EventType e) { events.push_back(e); });
    scene->addChild(field);

    // The string is still empty here, so a width above zero can only come from the placeholder.
    EXPECT_EQ(field->getVirtualRendererSize().width > 0, true);  // the placeholder shows
    Finger::tap({50, 20});
    EXPECT_TRUE(field->isAttached());
    field->insertText("Bé");
    // Two of the four characters are already taken, so only "ré" of this text fits. The limit
    // counts characters: "Béré" is four of them but six bytes, and deleting backward removes the
    // whole two-byte "é".
    field->insertText("rénice");
    EXPECT_EQ(field->getString(), "Béré");
    field->deleteBackward();
    EXPECT_EQ(field->getString(), "Bér");
    field->detachWithIME();
    using E = TextField::EventType;
    // The insert that was cut short still reports a single INSERT_TEXT, and setting the limit
    // reports nothing.
    EXPECT_EQ(events, (std::vector<E>{E::ATTACH_WITH_IME, E::INSERT_TEXT, E::INSERT_TEXT,
                                      E::DELETE_BACKWARD, E::DETACH_WITH_IME}));
}

TEST_F(WidgetKindsTest, AMenuSelectsTheItemUnderTheFingerAndActivatesItOnRelease) {
    std::vector<std::string> calls;
    MenuItemImage* left = MenuItemImage::create("missing/a.png", "missing/b.png",
                                                [&](engine::Ref*) { calls.push_back("left"); });
    MenuItemImage* right = MenuItemImage::create("missing/a.png", "missing/b.png",
                                                 [&](engine::Ref*) { calls.push_back("right"); });
    // The pictures don't exist and so can't supply a size; without one set by hand the items would
    // offer the finger nothing to hit.
    for (MenuItemImage* item : {left, right}) item->setContentSize({100, 100});
    left->setPosition(-100, 0);
    right->setPosition(100, 0);
    Menu* menu = Menu::createWithArray({left, right});
    scene->addChild(menu);
    // Around this point the items cover -150 to -50 and 50 to 150 across, and 50 points up and
    // down. The offsets -100 and 90 used below therefore fall on left and right.
    const Vec2 centre{480, 320};  // the menu's origin is the window's centre

    Finger::down(centre + Vec2(-100, 10));
    EXPECT_TRUE(left->isSelected());
    // The finger slides from one item to the other without lifting, and the selection goes with
    // it. Only the item under the finger at release is activated, so left adds no call here.
    Finger::move(centre + Vec2(90, 0));
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());
    Finger::up(centre + Vec2(90, 0));
    EXPECT_FALSE(right->isSelected());
    // The tap on the disabled item must add nothing. The single "right" in the list comes from the
    // earlier release, and "left" from the last tap.
    right->setEnabled(false);
    Finger::tap(centre + Vec2(100, 0));
    Finger::tap(centre + Vec2(-100, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"right", "left"}));
}

}  // namespace
