// What widgets draw: pictures where their rectangle is, clipping panels cutting their children
// off, the loading bar's filled part only, and nine-slice pictures keeping their borders.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "support/TestColours.h"

namespace {

using engine::Color4B;
using namespace engine::ui;
using testing_support::near;

using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;

class WidgetDrawTest : public testing_support::RenderTest {
protected:
    // A texture in the cache under a name, as if it were a file.
    static void picture(const std::string& name, engine::Texture2D* texture) {
        // Widgets created with this name find the texture in the cache, so the tests need no
        // picture files.
        engine::TextureCache::instance().addTexture(texture, name);
    }
    // 30 x 30: a red border 10 wide around a blue middle.
    static engine::Texture2D* framed() {
        engine::Image image(30, 30);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                // The upper bounds are exclusive: the middle is pixels 10 to 19, leaving 10 red
                // ones on either side.
                const bool middle = x >= 10 && x < 20 && y >= 10 && y < 20;
                image.setPixel(x, y, middle ? kBlue : kRed);
            }
        }
        return engine::Texture2D::createWithImage(image);
    }
};

TEST_F(WidgetDrawTest, AnImageViewDrawsItsPictureOnItsRectangle) {
    picture("test/marked", markedTexture(40, 40));
    ImageView* view = ImageView::create("test/marked");
    EXPECT_EQ(view->getContentSize(), engine::Size(40, 40));
    // The position is the picture's centre, so its 40 points run from 10 to 50. The samples at 15
    // and 45 lie just inside its two ends, and the one at 55 lies just outside.
    view->setPosition(30, 30);
    scene->addChild(view);
    render();
    EXPECT_TRUE(near(pixelUp(15, 15), kRed));
    EXPECT_TRUE(near(pixelUp(45, 15), kBlue));
    EXPECT_FALSE(near(pixelUp(55, 15), kBlue));
}

TEST_F(WidgetDrawTest, AClippingPanelCutsItsChildrenOff) {
    picture("test/blue", solidTexture(80, 80, kBlue));
    Layout* panel = Layout::create();
    panel->setPosition(100, 10);
    panel->setContentSize({40, 40});
    panel->setClippingEnabled(true);
    ImageView* big = ImageView::create("test/blue");
    // The picture covers (100..180, 10..90) on the screen, while the panel covers only (100..140,
    // 10..50). The samples at (160, 30) and (120, 70) are inside the picture but outside the
    // panel, so only clipping can keep them from being blue.
    big->setPosition(40, 40);  // centred on the panel's top-right corner
    panel->addChild(big);
    scene->addChild(panel);
    render();
    EXPECT_TRUE(near(pixelUp(120, 30), kBlue));
    EXPECT_FALSE(near(pixelUp(160, 30), kBlue));
    EXPECT_FALSE(near(pixelUp(120, 70), kBlue));
}

TEST_F(WidgetDrawTest, ALoadingBarShowsOnlyItsPercent) {
    picture("test/green", solidTexture(100, 20, kGreen));
    LoadingBar* bar = LoadingBar::create("test/green", 50);
    bar->setAnchorPoint({0, 0});
    // The bar runs from 20 to 120, with its middle at 70. The samples at 45 and 95 lie in the left
    // and right halves, so at 50 percent exactly one of them is green.
    bar->setPosition(20, 100);
    scene->addChild(bar);
    render();
    EXPECT_TRUE(near(pixelUp(45, 110), kGreen));
    EXPECT_FALSE(near(pixelUp(95, 110), kGreen));
    // Changed after a first render, so the second one also shows that the bar doesn't keep drawing
    // its old filled part.
    bar->setDirection(LoadingBar::Direction::RIGHT);
    render();
    EXPECT_FALSE(near(pixelUp(45, 110), kGreen));
    EXPECT_TRUE(near(pixelUp(95, 110), kGreen));
}

TEST_F(WidgetDrawTest, NineSlicesKeepTheBordersWhereStretchingWidensThem) {
    picture("test/framed", framed());
    ImageView* view = ImageView::create("test/framed");
    // Without this the view would keep to the picture's own 30 x 30 instead of the size set next.
    view->ignoreContentAdaptWithSize(false);
    view->setContentSize({90, 30});
    view->setAnchorPoint({0, 0});
    view->setPosition(10, 10);
    scene->addChild(view);
    render();
    // Plain stretching from 30 to 90 makes the border three times as wide, 30 points instead of
    // 10, so 25 points in is still red.
    EXPECT_TRUE(near(pixelUp(10 + 25, 25), kRed));  // inside the stretched border
    // These insets leave the 10 x 10 blue middle as the part that stretches. The borders stay 10
    // wide and the middle fills 10 to 80, so the same point 25 in turns blue, while 5 and 85 are
    // red.
    view->setCapInsets({10, 10, 10, 10});
    view->setScale9Enabled(true);
    render();
    EXPECT_TRUE(near(pixelUp(10 + 5, 25), kRed));
    EXPECT_TRUE(near(pixelUp(10 + 25, 25), kBlue));
    EXPECT_TRUE(near(pixelUp(10 + 85, 25), kRed));
}

}  // namespace
