// Images and the texture cache: loading through the file search, failures that name the file,
// PNG and JPEG round trips, counting by alpha, dropping textures nothing else holds, and PNGs
// decoded when first drawn.
#include "engine/render/Image.h"

#include "engine/core/FileUtils.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/Sprite.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::Color4B;
using engine::Image;
using testing_support::near;

namespace {

// Loading and saving run against a temporary directory that holds the resource root, with "res" as
// its one search path. A test therefore writes to "res/imgs/x.png" and loads the same picture as
// "imgs/x.png".
class RenderImageTest : public testing_support::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        engine::FileUtils::instance().setResourceRoot(dir.path());
        engine::FileUtils::instance().setSearchPaths({"res"});
    }
    // The search settings live in a process-wide singleton, so they are reset here or they would
    // reach the next test. `dir` is a member and outlives this call.
    void TearDown() override {
        RenderTest::TearDown();
        engine::FileUtils::instance().resetForTests();
    }
    // Red rises from 0 to 255 across, green does the same downwards, and alpha splits at the
    // middle column: for w = 16, x = 1 gives red 17, x = 7 alpha 255 and x = 8 alpha 60. Both
    // sides must be at least 2, because w - 1 and h - 1 are divisors.
    static Image gradient(int w, int h) {
        Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y,
                               {static_cast<uint8_t>(x * 255 / (w - 1)),
                                static_cast<uint8_t>(y * 255 / (h - 1)), 90,
                                static_cast<uint8_t>(x < w / 2 ? 255 : 60)});
        return image;
    }
    testing_support::TempDir dir;
};

TEST_F(RenderImageTest, MissingFileFailsWithItsNameInTheLog) {
    testing_support::LogCapture log;
    EXPECT_EQ(Image::load("imgs/nowhere.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::instance().addImage("imgs/nowhere.png"), nullptr);
    EXPECT_EQ(engine::Sprite::create("imgs/nowhere.png"), nullptr);
    EXPECT_TRUE(log.has({"imgs/nowhere.png"}));
}

TEST_F(RenderImageTest, BrokenFileFailsWithItsNameInTheLog) {
    // This one opens with a genuine PNG signature, so the failure has to come from the data after
    // it; text.jpg has no picture header at all.
    dir.write("res/imgs/broken.png", "\x89PNG\r\n\x1a\n this is not the rest of a picture");
    dir.write("res/imgs/text.jpg", "plain words");
    testing_support::LogCapture log;
    EXPECT_EQ(Image::load("imgs/broken.png"), nullptr);
    EXPECT_EQ(engine::Sprite::create("imgs/text.jpg"), nullptr);
    EXPECT_TRUE(log.has({"broken.png"}));
    EXPECT_TRUE(log.has({"text.jpg"}));
}

TEST_F(RenderImageTest, PngKeepsEveryPixelAndIsFoundThroughTheSearchPaths) {
    const Image original = gradient(16, 8);
    // Saving into a folder that does not exist fails (see SavingWhereItCannotFailsWithTheName), so
    // the folder has to be made first.
    std::filesystem::create_directories(dir.file("res/imgs"));
    ASSERT_TRUE(original.saveToFile(dir.file("res/imgs/g.png")));
    std::unique_ptr<Image> loaded = Image::load("imgs/g.png");
    ASSERT_NE(loaded, nullptr);
    // The image reports the full path the search resolved to, not the short name passed to load.
    EXPECT_EQ(loaded->getFilePath(), dir.file("res/imgs/g.png"));
    ASSERT_EQ(loaded->getDataLength(), original.getDataLength());
    // Comparing raw bytes covers the half with alpha 60 too: colours multiplied by alpha on the
    // way out or in would lose precision and show up here.
    EXPECT_TRUE(std::equal(original.getData(), original.getData() + original.getDataLength(),
                           loaded->getData()));
}

TEST_F(RenderImageTest, JpegDropsAlphaAndKeepsColoursClose) {
    Image original(24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            original.setPixel(x, y,
                              x < 12 ? Color4B{30, 140, 220, 90} : Color4B{240, 200, 40, 255});
    ASSERT_TRUE(original.saveToFile(dir.file("photo.jpg")));
    std::unique_ptr<Image> loaded = Image::load(dir.file("photo.jpg"));
    ASSERT_NE(loaded, nullptr);
    // `above` counts alpha strictly greater than 254, so all 576 pixels must come back fully
    // opaque, including the half that went in with alpha 90.
    EXPECT_EQ(loaded->countByAlpha(254).above, 24u * 24u);
    // Colours are written as they are, not darkened by their alpha.
    EXPECT_TRUE(near(loaded->getPixel(4, 10), {30, 140, 220, 255}, 12));
    // Both sampled columns, 4 and 20, are 8 away from the colour edge at x = 12, where JPEG loss
    // is greatest; the tolerance of 12 per channel covers the rest.
    EXPECT_TRUE(near(loaded->getPixel(20, 10), {240, 200, 40, 255}, 12));
}

TEST_F(RenderImageTest, SavingWhereItCannotFailsWithTheName) {
    testing_support::LogCapture log;
    EXPECT_FALSE(gradient(4, 4).saveToFile(dir.file("no/such/folder/x.png")));
    EXPECT_TRUE(log.has({"no/such/folder/x.png"}));
}

TEST_F(RenderImageTest, CountsByAlphaOverARegion) {
    const Image image = gradient(20, 10);  // left half opaque, right half alpha 60
    EXPECT_EQ(image.countByAlpha(0).above, 200u);
    // The threshold itself belongs to `atOrBelow`: pixels of alpha 60 are not above 60, which
    // leaves the 10 x 10 opaque half.
    EXPECT_EQ(image.countByAlpha(60).above, 100u);
    // The region is x, y, width, height: columns 5..14, rows 0..4. Columns 5..9 are opaque and
    // 10..14 have alpha 60, so each side counts 5 x 5 = 25.
    const engine::AlphaCount region = image.countByAlpha(60, {5, 0, 10, 5});
    EXPECT_EQ(region.above, 25u);
    EXPECT_EQ(region.atOrBelow, 25u);
}

TEST_F(RenderImageTest, CacheSharesTexturesAndDropsOnlyUnusedOnes) {
    std::filesystem::create_directories(dir.file("res/imgs"));
    ASSERT_TRUE(gradient(4, 4).saveToFile(dir.file("res/imgs/a.png")));
    ASSERT_TRUE(gradient(4, 4).saveToFile(dir.file("res/imgs/b.png")));
    engine::TextureCache& cache = engine::TextureCache::instance();
    engine::Texture2D* a = cache.addImage("imgs/a.png");
    EXPECT_EQ(cache.addImage("imgs/a.png"), a);
    engine::RefPtr<engine::Sprite> holder = engine::Sprite::create("imgs/b.png");
    // References still waiting in the autorelease pool would count as users of the textures. After
    // the drain, b.png is kept by `holder`'s sprite, while a.png has no user besides the cache.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(cache.getTextureCount(), 2u);
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureCount(), 1u);
    // Looked up by key, since `a` may point to a freed texture by now and must not be
    // dereferenced.
    EXPECT_EQ(cache.getTextureForKey("imgs/a.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("imgs/b.png"), holder->getTexture());
}

// SDL frees a renderer's textures along with it, so a Texture2D that lives longer must give up its
// handle when the cache loses the renderer. This texture was made from an image in memory, not
// through addImage, and must be reached as well.
TEST_F(RenderImageTest, TexturesSurviveTheirRendererGoingAwayWithoutDanglingHandles) {
    engine::RefPtr<engine::Texture2D> texture = solidTexture(4, 4, {1, 2, 3, 255});
    ASSERT_NE(texture->getSdlTexture(), nullptr);
    engine::TextureCache::instance().setRenderer(nullptr);
    EXPECT_EQ(texture->getSdlTexture(), nullptr);
}

// A PNG from the cache has its size at once (nodes are laid out by it) and its pixels once it
// is drawn; a picture whose header and end are whole but whose pixels are not draws nothing,
// with one line naming it.
TEST_F(RenderImageTest, CachedPngsHaveTheirSizeAtOnceAndPixelsWhenDrawn) {
    std::filesystem::create_directories(dir.file("res/imgs"));
    ASSERT_TRUE(gradient(16, 8).saveToFile(dir.file("res/imgs/g.png")));
    std::string bytes = testing_support::readFile(dir.file("res/imgs/g.png"));
    ASSERT_GT(bytes.size(), 33u + 12u + 16u);
    // Past the signature and the header chunk, up to the end chunk: scrambled pixel data.
    for (size_t i = 33 + 8; i < bytes.size() - 12; ++i) bytes[i] = static_cast<char>(i * 7);
    dir.write("res/imgs/scrambled.png", bytes);

    engine::TextureCache& cache = engine::TextureCache::instance();
    engine::Texture2D* good = cache.addImage("imgs/g.png");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->getContentSize().width, 16);
    EXPECT_EQ(good->getContentSize().height, 8);
    SDL_Texture* drawn = good->getSdlTexture();
    ASSERT_NE(drawn, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(drawn, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 8);

    testing_support::LogCapture log;
    engine::Texture2D* scrambled = cache.addImage("imgs/scrambled.png");
    ASSERT_NE(scrambled, nullptr);
    EXPECT_EQ(scrambled->getContentSize().width, 16);
    EXPECT_EQ(scrambled->getSdlTexture(), nullptr);
    EXPECT_EQ(scrambled->getSdlTexture(), nullptr);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& line) {
                                return line.find("scrambled.png") != std::string::npos;
                            }),
              1);
}

}  // namespace
