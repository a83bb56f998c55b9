// [side] the photo screen and the café's album by touches: the picture of the hall with the logo,
// kept as a JPEG of the window's size where the host says (its pixels those of the hall on
// screen), "keep" twice giving message 22 and one file, share and e-mail saving each time, the
// album's cards newest first, and pictures of both screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "SideScreenFixture.h"
#include "engine/render/Image.h"
#include "frame/AlertDialog.h"
#include "side/PhotoAlbum.h"
#include "side/PhotoAlbumForm.h"
#include "side/PhotoForm.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class PhotoFormTest : public testing_support::SideScreenTest {
protected:
    void SetUp() override {
        SideScreenTest::SetUp();
        nextPhoto();
    }
    // The host hands out a fresh file name for each save, as the desktop host does.
    void nextPhoto() {
        ++photos_;
        host->answer("getCaptureImgPath",
                     (dir() / ("photo" + std::to_string(photos_) + ".jpg")).string());
    }
    PhotoForm* openPhoto() {
        tapFoldOut("Btn_Capture");
        seconds(0.5f);
        return form<PhotoForm>(WINDOW_ID_PHOTO);
    }
    size_t files() const {
        size_t n = 0;
        for (const auto& entry : fs::directory_iterator(dir())) n += entry.is_regular_file();
        return n;
    }
    AlertDialog* messageBox() { return form<AlertDialog>(WINDOW_ID_ALERT); }
    void closeMessageBox() {
        AlertDialog* box = messageBox();
        ASSERT_NE(box, nullptr);
        box->closeForm({});
        seconds(0.6f);
    }

    [[nodiscard]] fs::path dir() const { return fs::path(pictures.path()); }
    testing_support::TempDir pictures;
    int photos_ = 0;
};

}  // namespace

TEST_F(PhotoFormTest, KeepingWritesAJpegOfTheHallOnceAndSaysSoTheSecondTime) {
    ASSERT_TRUE(openHall());
    seconds(0.5f);
    shot("photo_before");  // what the hall looks like on screen
    // Places the menu bar, the waiter and the customers leave alone: the open sign, the
    // carpet, the counter.
    const int places[][2] = {{200, 84}, {480, 528}, {700, 300}};
    engine::Color4B onScreen[3];
    for (int i = 0; i < 3; ++i) onScreen[i] = pixel(places[i][0], places[i][1]);
    PhotoForm* photo = openPhoto();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getCaptureId(), WINDOW_ID_HALL);
    (void)host->takeNewCalls();
    tap(part(photo, "Btn_Photos"));
    const fs::path kept = dir() / "photo1.jpg";
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_TRUE(hostHeard("flushCameraEnviroment", kept.string()));
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getMsgID(), PhotoForm::kSavedMessage);
    EXPECT_TRUE(photo->isSavedToGallery());

    std::unique_ptr<engine::Image> image = engine::Image::load(kept.string());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 960);
    EXPECT_EQ(image->getHeight(), 640);
    for (int i = 0; i < 3; ++i) {
        const engine::Color4B got = image->getPixel(places[i][0], places[i][1]);
        EXPECT_NEAR(got.r, onScreen[i].r, 24) << i;
        EXPECT_NEAR(got.g, onScreen[i].g, 24) << i;
        EXPECT_NEAR(got.b, onScreen[i].b, 24) << i;
    }

    closeMessageBox();
    nextPhoto();
    (void)host->takeNewCalls();
    tap(part(photo, "Btn_Photos"));
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getMsgID(), PhotoForm::kAlreadySavedMessage);
    EXPECT_EQ(files(), 1u);
    EXPECT_FALSE(hostHeard("getCaptureImgPath"));
    closeMessageBox();
}

TEST_F(PhotoFormTest, ShareAndEmailSaveEachTimeAndAskTheHost) {
    PhotoForm* photo = openPhoto();
    ASSERT_NE(photo, nullptr);
    (void)host->takeNewCalls();
    tap(part(photo, "Btn_Share"));
    EXPECT_TRUE(hostHeard("share"));
    nextPhoto();
    tap(part(photo, "Btn_Share"));
    EXPECT_TRUE(hostHeard("share"));
    nextPhoto();
    tap(part(photo, "Btn_Email"));
    EXPECT_TRUE(hostHeard("sendEmail", (dir() / "photo3.jpg").string()));
    EXPECT_EQ(files(), 3u);
    EXPECT_EQ(messageBox(), nullptr);  // only keeping says where the photo went
    EXPECT_FALSE(photo->isSavedToGallery());

    host->answer("getCaptureImgPath", "");  // the host has nowhere to put it
    tap(part(photo, "Btn_Email"));
    EXPECT_EQ(files(), 3u);
    tap(part(photo, "Btn_Close"));
    seconds(0.7f);
    EXPECT_EQ(form<PhotoForm>(WINDOW_ID_PHOTO), nullptr);
}

TEST_F(PhotoFormTest, TheAlbumShowsTheKeptPhotosNewestFirst) {
    PhotoForm* photo = openPhoto();
    ASSERT_NE(photo, nullptr);
    tap(part(photo, "Btn_Share"));
    nextPhoto();
    tap(part(photo, "Btn_Email"));
    tap(part(photo, "Btn_Album"));
    seconds(0.5f);
    auto* album = form<PhotoAlbumForm>(WINDOW_ID_PHOTO_ALBUM);
    ASSERT_NE(album, nullptr);
    ASSERT_EQ(album->getPhotos().size(), 2u);
    EXPECT_EQ(album->getPhotos()[0], (dir() / "photo2.jpg").string());
    EXPECT_TRUE(shown(album, "Img_Photo1"));
    EXPECT_TRUE(shown(album, "Img_Photo2"));
    EXPECT_FALSE(shown(album, "Img_Photo3"));
    EXPECT_FALSE(shown(album, "Txt_Empty"));
    EXPECT_FALSE(shown(album, "Btn_Older"));
    shot("photo_album");
    tap(part(album, "Btn_Close"));
    seconds(0.7f);
    EXPECT_EQ(form<PhotoAlbumForm>(WINDOW_ID_PHOTO_ALBUM), nullptr);
    EXPECT_NE(form<PhotoForm>(WINDOW_ID_PHOTO), nullptr);

    // A photo deleted outside the game drops out; many photos make pages.
    fs::remove(dir() / "photo2.jpg");
    for (int i = 0; i < 7; ++i) {
        nextPhoto();
        tap(part(photo, "Btn_Share"));
    }
    tap(part(photo, "Btn_Album"));
    seconds(0.5f);
    album = form<PhotoAlbumForm>(WINDOW_ID_PHOTO_ALBUM);
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->getPhotos().size(), 8u);
    EXPECT_EQ(album->pageCount(), 2);
    ASSERT_TRUE(shown(album, "Btn_Older"));
    tap(part(album, "Btn_Older"));
    seconds(0.1f);
    EXPECT_EQ(album->getPage(), 1);
    EXPECT_TRUE(shown(album, "Img_Photo2"));
    EXPECT_FALSE(shown(album, "Img_Photo3"));
}

TEST_F(PhotoFormTest, AnEmptyAlbumSaysHowToFillIt) {
    PhotoAlbumForm* album = PhotoAlbumForm::createInst();
    ASSERT_NE(album, nullptr);
    album->show();
    seconds(0.5f);
    EXPECT_TRUE(shown(album, "Txt_Empty"));
    EXPECT_FALSE(shown(album, "Img_Photo1"));
    shot("photo_album_empty");
}

TEST_F(PhotoFormTest, PicturesOfThePhotoScreen) {
    for (const auto& [w, h] : {std::pair{960, 640}, {1920, 1080}, {1024, 768}}) {
        openFrame(w, h);
        cafe = nullptr;
        PhotoForm* photo = openPhoto();
        ASSERT_NE(photo, nullptr);
        seconds(0.5f);
        shot("photo_" + std::to_string(w) + "x" + std::to_string(h));
        if (w == 1920) {
            nextPhoto();
            tap(part(photo, "Btn_Share"));
            std::unique_ptr<engine::Image> image = engine::Image::load(
                (dir() / ("photo" + std::to_string(photos_) + ".jpg")).string());
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->getWidth(), 1920);
            EXPECT_EQ(image->getHeight(), 1080);
        }
        photo->closeForm({});
        seconds(0.7f);
    }
}
