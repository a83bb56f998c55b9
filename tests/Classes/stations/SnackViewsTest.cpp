// [stations][SnackViews] the served snack drawn from the job for every type with its decoration
// total, the pizza being made (crust, toppings, cheese timing, the sauce cover erased by the
// brush and the 10 % rule), the sandwich and the donut.
#include <gtest/gtest.h>

#include <string>

#include "Classes/stations/SnackViewFrame.h"
#include "Entity/ItemList.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/ImageView.h"
#include "frame/GTools.h"
#include "stations/DonutItem.h"
#include "stations/FinalSnake.h"
#include "stations/PizzaItem.h"
#include "stations/SandwichItem.h"
#include "stations/SnackViewParts.h"

namespace {

using engine::Node;
using engine::ui::ImageView;

// Choices count from 1 and the list from 0, so choice 3 reads entry 2. When the lookup gives no
// entry the result is 0, which lets a test add up a choice of 0 without a special case.
int worth(int type, int choice) {
    const Decoration* d = ItemList::getInstance()->getDecorationByTypeAndIndex(type, choice - 1);
    return d ? d->output : 0;
}
// Unlike worth() this has no null check, so the choice must exist. An index past the end of pics
// makes at() throw.
std::string picture(int type, int choice, size_t index) {
    return ItemList::getInstance()->getDecorationByTypeAndIndex(type, choice - 1)->pics.at(index);
}
// EXPECT_NE is used because gtest's fatal assertions need a function returning void. After a
// failed lookup the null still reaches the caller, so a caller that uses the result at once needs
// the name to be in the layout.
ImageView* image(Node* root, const std::string& name) {
    ImageView* found = snack::findImageByName(root, name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}
// A missing node records a failure as well as returning false, so EXPECT_FALSE(shown(...)) cannot
// pass merely because a name is misspelt or gone from the layout.
bool shown(Node* root, const std::string& name) {
    Node* node = snack::findNodeByName(root, name);
    EXPECT_NE(node, nullptr) << name;
    return node && node->isVisible();
}

class SnackViewsTest : public testing_support::SnackViewFrame {
protected:
    // Tests fill the job through this reference before they create a view or call setSnake(),
    // because those are the moments at which a view reads it.
    Player& job = *Player::getInstance();
    // The only type panel shown, 0 for none.
    static int shownPanel(const FinalSnake& view) {
        int shownType = 0;
        for (size_t i = 0; i < view.getTypePanels().size(); ++i) {
            Node* panel = view.getTypePanels()[i];
            EXPECT_NE(panel, nullptr);
            if (panel && panel->isVisible()) {
                EXPECT_EQ(shownType, 0) << "two panels shown";
                // Panels are stored from 0 and types count from 1, so panel 4 is reported as type
                // 5. With two panels visible the failure is recorded and the later one is
                // returned.
                shownType = static_cast<int>(i) + 1;
            }
        }
        return shownType;
    }
    // The type counts from 1 but k from 0. The pointer is borrowed from the panel, which keeps
    // owning the child, and at() throws if the panel has no such serving.
    static Node* serving(const FinalSnake& view, int type, size_t k) {
        return view.getTypePanels()[static_cast<size_t>(type - 1)]->getChildren().at(k).get();
    }
};

// ---------------------------------------------------------------- the coverage pixel rule

TEST(SpriteColorByPixelTest, ReadsOneColumnAndRowBackHeldAtZero) {
    engine::Image image(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Red holds the column and green the row, so the colour read back tells exactly which
            // pixel was sampled.
            image.setPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
        }
    }
    struct Case {
        engine::Vec2 point;
        int column, row;
    };
    // The pixel read is the whole part of each coordinate less one, held at 0. For example {3.7,
    // 2.2} gives column 2 and row 1, {1.9, 1.9} gives 0 and 0, and {4, 4} reaches the last pixel,
    // 3 and 3. Columns 0 and 1 therefore both read column 0.
    for (const Case& c : {Case{{0, 0}, 0, 0}, Case{{1.9f, 1.9f}, 0, 0}, Case{{2, 3}, 1, 2},
                          Case{{3.7f, 2.2f}, 2, 1}, Case{{-1, -1}, 0, 0}, Case{{4, 4}, 3, 3}}) {
        const engine::Color4B pixel = GTools::getSpriteColor4BByPixel(image, c.point);
        EXPECT_EQ(pixel.r, c.column) << c.point.x << "," << c.point.y;
        EXPECT_EQ(pixel.g, c.row) << c.point.x << "," << c.point.y;
    }
}

// ---------------------------------------------------------------- FinalSnake

TEST_F(SnackViewsTest, DeskViewOfTypeZeroIsHiddenAndWorthNothing) {
    FinalSnake* view = FinalSnake::create(0);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(shownPanel(*view), 0);
    EXPECT_EQ(view->getDecorationOutput(), 0);
    // The panels are there even for type 0, which is why other tests can use such a view to look
    // at the untouched layout.
    ASSERT_EQ(view->getTypePanels().size(), 6u);
}

TEST_F(SnackViewsTest, ServingsPerSnackAreWhatTheEconomyCounts) {
    FinalSnake* view = FinalSnake::create(0);
    // Cookies (type 2) and donuts (type 4) come four to a plate, the others singly. The output
    // tests for those two add up one term per serving, so a different number of children in the
    // layout would also change their sums.
    const size_t servings[6] = {1, 4, 1, 4, 1, 1};
    for (int type = 1; type <= 6; ++type) {
        EXPECT_EQ(view->getTypePanels()[static_cast<size_t>(type - 1)]->getChildren().size(),
                  servings[type - 1])
            << "type " << type;
    }
}

TEST_F(SnackViewsTest, CoffeeShowsCupAndFoamAndCountsBoth) {
    // The cup choice is looked up under decoration type 1 and the foam choice under type 2; the
    // served picture of both is at index 1.
    job.coffee = {3, 5};
    FinalSnake* view = FinalSnake::create(1);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(shownPanel(*view), 1);
    Node* cup = serving(*view, 1, 0);
    EXPECT_EQ(image(cup, "Img_Cup")->getTextureFile(), picture(1, 3, 1));
    EXPECT_EQ(image(cup, "Img_CoffeeFlower")->getTextureFile(), picture(2, 5, 1));
    EXPECT_TRUE(shown(cup, "Img_CoffeeFlower"));
    EXPECT_EQ(view->getDecorationOutput(), worth(1, 3) + worth(2, 5));
}

TEST_F(SnackViewsTest, CoffeeWithoutFoamOrCupKeepsTheLayoutsPictures) {
    // A type 0 view has nothing drawn into it, so its file names serve as the baseline for what
    // the layout itself contains.
    FinalSnake* plain = FinalSnake::create(0);
    const std::string layoutCup = image(serving(*plain, 1, 0), "Img_Cup")->getTextureFile();
    const std::string layoutFoam =
        image(serving(*plain, 1, 0), "Img_CoffeeFlower")->getTextureFile();
    job.coffee = {0, 0};
    FinalSnake* view = FinalSnake::create(1);
    Node* cup = serving(*view, 1, 0);
    EXPECT_EQ(image(cup, "Img_Cup")->getTextureFile(), layoutCup);
    EXPECT_EQ(image(cup, "Img_CoffeeFlower")->getTextureFile(), layoutFoam);
    EXPECT_FALSE(shown(cup, "Img_CoffeeFlower"));
    EXPECT_EQ(view->getDecorationOutput(), 0);
    job.coffee = {2, 0};
    // The view does not follow the job by itself, so setSnake() is called again with the same type
    // to redraw it. The total is worked out afresh: cup 2 counts and foam 0 adds nothing.
    view->setSnake(1);
    EXPECT_EQ(view->getDecorationOutput(), worth(1, 2));
}

TEST_F(SnackViewsTest, CookiesAreTheBakedPictureOfEachShape) {
    job.setCookDatas({{1}, {2}, {3}, {6}});
    FinalSnake* view = FinalSnake::create(2);
    EXPECT_EQ(shownPanel(*view), 2);
    const int shapes[4] = {1, 2, 3, 6};
    for (size_t k = 0; k < 4; ++k) {
        // Serving k takes entry k of the list. The baked cookie is at picture index 3, not at
        // index 1 as for the other decorations checked here.
        EXPECT_EQ(image(serving(*view, 2, k), "Img_Cookie")->getTextureFile(),
                  picture(3, shapes[k], 3));
    }
    EXPECT_EQ(view->getDecorationOutput(), worth(3, 1) + worth(3, 2) + worth(3, 3) + worth(3, 6));
}

TEST_F(SnackViewsTest, CookieListShorterThanThePlateDrawsNoCookie) {
    // Three entries for four servings: the plate is not partly filled, its panel stays hidden and
    // the total is 0, although the view itself remains visible.
    job.setCookDatas({{2}, {2}, {2}});
    FinalSnake* view = FinalSnake::create(2);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(shownPanel(*view), 0);
    EXPECT_EQ(view->getDecorationOutput(), 0);
    // Even the first cookie, which does have an entry, keeps another picture, so a short list must
    // be turned down before any serving is drawn.
    EXPECT_NE(image(serving(*view, 2, 0), "Img_Cookie")->getTextureFile(), picture(3, 2, 3));
}

TEST_F(SnackViewsTest, CupcakeCream) {
    job.cupcake.cream = 6;
    FinalSnake* view = FinalSnake::create(3);
    EXPECT_EQ(shownPanel(*view), 3);
    EXPECT_EQ(image(serving(*view, 3, 0), "Img_Cream")->getTextureFile(), picture(4, 6, 1));
    EXPECT_EQ(view->getDecorationOutput(), worth(4, 6));
}

TEST_F(SnackViewsTest, DonutsTakeTheirOwnEntryAndMissingOnesArePlain) {
    // A short list is accepted here, in contrast to the cookies. Entry {1, 3} counts sauce 1 and
    // candy 3, {2, 0} counts sauce 2 only, and both {0, 0} and the absent fourth entry count
    // nothing.
    job.setdonutDatas({{1, 3}, {2, 0}, {0, 0}});  // the fourth donut has no entry
    FinalSnake* view = FinalSnake::create(4);
    EXPECT_EQ(shownPanel(*view), 4);
    EXPECT_EQ(image(serving(*view, 4, 0), "Img_Sauce")->getTextureFile(), picture(5, 1, 1));
    EXPECT_EQ(image(serving(*view, 4, 0), "Img_Candy")->getTextureFile(), picture(6, 3, 1));
    EXPECT_TRUE(shown(serving(*view, 4, 0), "Img_Candy"));
    EXPECT_FALSE(shown(serving(*view, 4, 1), "Img_Candy"));
    EXPECT_FALSE(shown(serving(*view, 4, 3), "Img_Candy"));
    EXPECT_EQ(view->getDecorationOutput(), worth(5, 1) + worth(6, 3) + worth(5, 2));
}

TEST_F(SnackViewsTest, PizzaIsBakedWithSauceToppingsAndNoCheese) {
    // Each position in the job is a topping row and its value picks the panel: 1, 2, 4 show
    // Panel_Item1_1, Panel_Item2_2 and Panel_Item3_4. The rows are priced under decoration types
    // 11, 12 and 13.
    job.pizza = {1, 2, 4};
    FinalSnake* view = FinalSnake::create(5);
    EXPECT_EQ(shownPanel(*view), 5);
    Node* pizza = serving(*view, 5, 0);
    EXPECT_EQ(image(pizza, "Img_Bing")->getTextureFile(), "imgs/snacks/pizza/bing_shou.png");
    EXPECT_TRUE(shown(pizza, "Img_Sauce"));
    EXPECT_FALSE(shown(pizza, "Panel_Cheese"));
    EXPECT_TRUE(shown(pizza, "Panel_Item1_1"));
    EXPECT_FALSE(shown(pizza, "Panel_Item1_2"));
    EXPECT_TRUE(shown(pizza, "Panel_Item2_2"));
    EXPECT_TRUE(shown(pizza, "Panel_Item3_4"));
    EXPECT_EQ(view->getDecorationOutput(), worth(11, 1) + worth(12, 2) + worth(13, 4));
}

TEST_F(SnackViewsTest, PizzaWithoutToppingsShowsNoToppingPanel) {
    // The job is left as reset() made it in SetUp, so this covers the default pizza: all twelve
    // topping panels, three rows of four, must be hidden.
    FinalSnake* view = FinalSnake::create(5);
    for (int row = 1; row <= 3; ++row) {
        for (int n = 1; n <= 4; ++n) {
            const std::string name = "Panel_Item" + std::to_string(row) + "_" + std::to_string(n);
            EXPECT_FALSE(shown(serving(*view, 5, 0), name)) << name;
        }
    }
    EXPECT_EQ(view->getDecorationOutput(), 0);
}

TEST_F(SnackViewsTest, SandwichShowsBreadSauceAndChosenFillings) {
    // The 0 in the middle leaves out the second filling without moving the third one up: choice 3
    // still lands in Img_Item3 and is priced under type 10.
    job.sandwich = {5, 0, 3};
    FinalSnake* view = FinalSnake::create(6);
    EXPECT_EQ(shownPanel(*view), 6);
    Node* sandwich = serving(*view, 6, 0);
    EXPECT_FALSE(shown(sandwich, "Img_Sd"));
    for (const char* name : {"Img_Sauce", "Img_Bread0", "Img_Bread1", "Img_Item1", "Img_Item3"}) {
        EXPECT_TRUE(shown(sandwich, name)) << name;
    }
    EXPECT_FALSE(shown(sandwich, "Img_Item2"));
    EXPECT_EQ(image(sandwich, "Img_Item3")->getTextureFile(), picture(10, 3, 1));
    EXPECT_EQ(view->getDecorationOutput(), worth(8, 5) + worth(10, 3));
}

TEST_F(SnackViewsTest, CoffeeThenPizzaLeavesOnlyThePizza) {
    FinalSnake* view = FinalSnake::create(1);
    // A view can be reused for another type, so the coffee panel has to be hidden when the pizza
    // is drawn; shownPanel() fails if both are visible.
    view->setSnake(5);
    EXPECT_EQ(shownPanel(*view), 5);
    EXPECT_EQ(view->getSnakeType(), 5);
}

// An unknown type differs from type 0: the view stays visible but no panel is shown, whereas type
// 0 hides the view as a whole.
TEST_F(SnackViewsTest, TypeSevenShowsNothingOnAVisibleView) {
    FinalSnake* view = FinalSnake::create(3);
    view->setSnake(7);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(shownPanel(*view), 0);
    EXPECT_EQ(view->getDecorationOutput(), 0);
}

TEST_F(SnackViewsTest, DrawnSnackKeepsItsWorthWhenTheJobChanges) {
    job.cupcake.cream = 5;
    FinalSnake* view = FinalSnake::create(3);
    // The job is changed only after the view has been created. Picture and total must both come
    // from that earlier moment, so the view must not look at the job again when asked for its
    // worth.
    job.cupcake.cream = 1;
    EXPECT_EQ(view->getDecorationOutput(), worth(4, 5));
    EXPECT_EQ(image(serving(*view, 3, 0), "Img_Cream")->getTextureFile(), picture(4, 5, 1));
}

// ---------------------------------------------------------------- PizzaItem

class PizzaItemTest : public SnackViewsTest {
protected:
    // The base SetUp runs first because creating the pizza builds a render texture. The pizza is
    // placed away from the origin so that brush points given in world coordinates really have to
    // be converted to the cover's own.
    void SetUp() override {
        SnackViewsTest::SetUp();
        pizza = PizzaItem::create();
        ASSERT_NE(pizza, nullptr);
        ASSERT_NE(pizza->getSauceRender(), nullptr);
        scene->addChild(pizza);
        pizza->setPosition(200, 100);
    }
    // Gives null without recording a failure when the name is absent, which the test for the
    // removed Sprite_Sauce relies on.
    Node* part(const char* name) { return snack::findNodeByName(pizza->getRootNode(), name); }
    // Replaces the cover with an opaque block of w x h pixels, clear of the edge columns (the
    // count reads column 0 twice and never the last one).
    void leaveCover(int w, int h) {
        engine::RenderTexture* cover = pizza->getSauceRender();
        engine::DrawNode* block = engine::DrawNode::create();
        block->drawSolidRect({100, 100}, {100.0f + w, 100.0f + h}, engine::Color4F(1, 0, 0, 1));
        // With blending off the block's pixels are written as they are, alpha included.
        block->setBlendFunc(engine::BlendFunc::DISABLE);
        cover->begin();
        cover->clear(0, 0, 0, 0);
        cover->render(block);
        cover->end();
        // Confirms that exactly w x h pixels are left, since the tests at the 10 % limit depend on
        // single rows. A failure here leaves only this helper, not the calling test, but the test
        // is still marked as failed.
        ASSERT_EQ(cover->countPixelsByAlpha(0).above, static_cast<size_t>(w * h));
    }
    PizzaItem* pizza = nullptr;
};

TEST_F(PizzaItemTest, FreshPizzaIsRawDoughUnderItsCover) {
    EXPECT_EQ(image(pizza->getRootNode(), "Img_Bing")->getTextureFile(),
              "imgs/snacks/pizza/bing_sheng.png");
    EXPECT_TRUE(part("Panel_Sauce")->isVisible());
    EXPECT_FALSE(part("Panel_Cheese")->isVisible());
    EXPECT_EQ(part("Sprite_Sauce"), nullptr);  // taken out into the render texture
    EXPECT_EQ(pizza->getSauceRender()->getParent(), part("Panel_Sauce"));
    EXPECT_FALSE(pizza->getHasSauce() || pizza->getIsCoverCheese() || pizza->getIsBaked());
    // The cover must start with something to wipe off; an empty one would already satisfy the 10 %
    // rule.
    EXPECT_GT(pizza->getSauceRender()->countPixelsByAlpha(0).above, 0u);
}

TEST_F(PizzaItemTest, BakedFlagAndSauceShowOnlyAfterFresh) {
    pizza->setIsBaked(true);
    pizza->setHasSauce(true);
    // The setters only store their flags, so the picture is unchanged until fresh() runs.
    // Panel_Sauce holds the cover, which is why it disappears once the pizza has its sauce.
    EXPECT_TRUE(part("Panel_Sauce")->isVisible());
    pizza->fresh();
    EXPECT_FALSE(part("Panel_Sauce")->isVisible());
    EXPECT_EQ(image(pizza->getRootNode(), "Img_Bing")->getTextureFile(),
              "imgs/snacks/pizza/bing_shou.png");
}

TEST_F(PizzaItemTest, ToppingsShowTheArrangementOfTheirChoice) {
    // No fresh() is needed after setItem(), which updates the topping panels itself. Row 1 shows
    // arrangement 2, row 2 nothing and row 3 arrangement 4.
    pizza->setItem({2, 0, 4});
    EXPECT_TRUE(part("Panel_Item1_2")->isVisible());
    EXPECT_FALSE(part("Panel_Item1_1")->isVisible());
    for (int n = 1; n <= 4; ++n) {
        // The temporary string lives until the end of the whole statement, so the pointer from
        // c_str() stays valid during the lookup.
        EXPECT_FALSE(part(("Panel_Item2_" + std::to_string(n)).c_str())->isVisible());
    }
    EXPECT_TRUE(part("Panel_Item3_4")->isVisible());
    for (const auto& piece : part("Panel_Item1_2")->getChildren()) {
        EXPECT_EQ(dynamic_cast<ImageView*>(piece.get())->getTextureFile(), picture(11, 2, 1));
    }
    // Empty braces set every choice to 0, which must also hide arrangements shown earlier.
    pizza->setItem({});
    EXPECT_FALSE(part("Panel_Item1_2")->isVisible());
}

TEST_F(PizzaItemTest, CheesePiecesFadeInOneAfterAnother) {
    pizza->playAddCheese();
    EXPECT_TRUE(pizza->getIsCoverCheese());
    Node* cheese = part("Panel_Cheese");
    EXPECT_TRUE(cheese->isVisible());
    const size_t count = cheese->getChildren().size();
    // With a single piece, first and last would be the same node and the stagger would go
    // untested.
    ASSERT_GE(count, 2u);
    Node* last = cheese->getChildren().back().get();
    // Pieces start 0.35 s apart, counted here in frames of 1/60 s and rounded. With 5 pieces the
    // last one starts after 4 * 0.35 * 60 = 84 frames; it must still be clear then, be visible 3
    // frames later and be full after 30 more.
    const int start = static_cast<int>(static_cast<float>(count - 1) * 0.35f * 60 + 0.5f);
    frames(start);
    EXPECT_EQ(last->getOpacity(), 0);
    frames(3);
    EXPECT_GT(last->getOpacity(), 0);
    frames(30);
    EXPECT_EQ(last->getOpacity(), 255);
    EXPECT_EQ(cheese->getChildren().front()->getOpacity(), 255);
}

TEST_F(PizzaItemTest, BrushClearsADiscOfRadiusThirty) {
    engine::RenderTexture* cover = pizza->getSauceRender();
    engine::Sprite* shown = cover->getSprite();
    // The point (150, 150) is the middle of the 300 x 300 cover. freshRender() takes world
    // coordinates, as a touch would supply, so the sprite converts it first.
    const engine::Vec2 middle = shown->convertToWorldSpace({150, 150});
    pizza->freshRender(middle);
    const auto image = cover->newImage();
    EXPECT_EQ(image->getPixel(150, 150).a, 0);
    EXPECT_EQ(image->getPixel(150 + 25, 150).a, 0);
    EXPECT_EQ(image->getPixel(150, 150 - 25).a, 0);
    // Samples lie at 25 and 36 pixels, either side of the radius of 30, so the test does not
    // depend on how the rim itself is drawn.
    EXPECT_EQ(image->getPixel(150 + 36, 150).a, 255);
    EXPECT_EQ(image->getPixel(150, 150 + 36).a, 255);
    // One dab clears about 2,800 of the 90,000 pixels, far too few to finish.
    EXPECT_FALSE(pizza->checkFinishSauce());
}

TEST_F(PizzaItemTest, ExactlyATenthLeftDoesNotFinishTheSauce) {
    // 9000 / 90000 is exactly 10 %, and the rule needs strictly less.
    leaveCover(90, 100);  // 9000 of 300 x 300
    EXPECT_FALSE(pizza->checkFinishSauce());
    EXPECT_TRUE(part("Panel_Sauce")->isVisible());
}

TEST_F(PizzaItemTest, LessThanATenthLeftFinishesTheSauce) {
    // 90 x 99 leaves 8910 pixels, or 9.9 %, just under the limit. Finishing also hides the cover
    // panel straight away, without a call to fresh().
    leaveCover(90, 99);
    EXPECT_TRUE(pizza->checkFinishSauce());
    EXPECT_FALSE(part("Panel_Sauce")->isVisible());
}

TEST_F(PizzaItemTest, WipingTheWholeCoverFinishesIt) {
    engine::Sprite* shown = pizza->getSauceRender()->getSprite();
    // Centres 40 apart leave no gaps, as the point farthest from four of them is about 28.3 away,
    // inside the radius of 30. The last centre is at 260, so a narrow strip at the far edges
    // remains and is absorbed by the 10 % rule.
    for (int y = 20; y <= 280; y += 40) {
        for (int x = 20; x <= 280; x += 40) {
            pizza->freshRender(shown->convertToWorldSpace({float(x), float(y)}));
        }
    }
    EXPECT_TRUE(pizza->checkFinishSauce());
}

// ---------------------------------------------------------------- SandwichItem, DonutItem

TEST_F(SnackViewsTest, FreshSandwichIsTheBottomSliceOnItsBoard) {
    SandwichItem* sandwich = SandwichItem::create();
    ASSERT_NE(sandwich, nullptr);
    Node* root = sandwich->getRootNode();
    EXPECT_TRUE(shown(root, "Img_Sd"));
    EXPECT_TRUE(shown(root, "Img_Bread0"));
    for (const char* name : {"Img_Sauce", "Img_Item1", "Img_Item2", "Img_Item3", "Img_Bread1"}) {
        EXPECT_FALSE(shown(root, name)) << name;
    }
    sandwich->setHasSauce(true);
    sandwich->setIsCoverBread(true);
    // The two setters above only store flags; setItem() is what redraws the sandwich, so sauce and
    // top slice appear together with the fillings.
    EXPECT_FALSE(shown(root, "Img_Sauce"));
    sandwich->setItem({1, 0, 3});
    EXPECT_TRUE(shown(root, "Img_Sauce"));
    EXPECT_TRUE(shown(root, "Img_Bread1"));
    EXPECT_TRUE(shown(root, "Img_Item1"));
    EXPECT_FALSE(shown(root, "Img_Item2"));
    EXPECT_EQ(image(root, "Img_Item3")->getTextureFile(), picture(10, 3, 1));
}

TEST_F(SnackViewsTest, FreshDonutIsPlainAndItsLayersFadeIn) {
    DonutItem* donut = DonutItem::create();
    ASSERT_NE(donut, nullptr);
    // The donut is put into the scene so that its fades advance with frames().
    scene->addChild(donut);
    Node* root = donut->getRootNode();
    EXPECT_TRUE(shown(root, "Img_Bing"));
    EXPECT_FALSE(shown(root, "Img_Sauce"));
    EXPECT_FALSE(shown(root, "Img_Candy"));
    donut->setItem({2, 0});
    EXPECT_TRUE(shown(root, "Img_Sauce"));
    EXPECT_EQ(image(root, "Img_Sauce")->getTextureFile(), picture(5, 2, 1));
    EXPECT_FALSE(shown(root, "Img_Candy"));
    donut->setItem({2, 4});
    donut->showCandyAni(true);
    Node* candy = snack::findNodeByName(root, "Img_Candy");
    // Six frames are the 0.1 s wait, so the candy must still be fully transparent; the next 36
    // frames, 0.6 s, are enough for it to reach full opacity.
    frames(6);
    EXPECT_EQ(candy->getOpacity(), 0);  // waits 0.1 s first
    frames(36);
    EXPECT_EQ(candy->getOpacity(), 255);
    // Passing false hides the layer at once: no frame is run before the check.
    donut->showSauceAni(false);
    EXPECT_FALSE(shown(root, "Img_Sauce"));
}

}  // namespace
