// The photo screen: the picture, its frame sized to the window's shape, the four buttons and the
// save through the host.
#include "side/PhotoForm.h"

#include <cmath>

#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"
#include "frame/AlertDialog.h"
#include "frame/UIManager.h"
#include "side/PhotoAlbum.h"
#include "side/PhotoAlbumForm.h"

using engine::ui::Widget;
using TouchType = engine::ui::Widget::TouchEventType;

// Takes a picture of another form and offers to share, mail or keep it. The picture is fitted to
// the window's shape, then the form with the id captureId_ is rendered into target_, so that id
// must be set before the first entry. Share and email only raise a flag and start the same save;
// when the file is written, onSaved() reads the flags to decide what follows. savingPath_ is
// non-empty while a save is under way and holds back a second one.
void PhotoForm::onEnter() {
    SidePopupForm::onEnter();
    if (getRootNode()) return;  // built when it first entered
    SoundManage::instance()->playSound(kOpenSound);
    if (!loadLayout()) removeFromParent();
}

bool PhotoForm::build() {
    Widget* capture = part("Img_Capture");
    // fitPicture() and drawPicture() use this widget without a test, so the form is not built
    // without it.
    if (!capture) return false;
    if (Widget* frame = part("ImgFrame")) frame->setLocalZOrder(2);
    // Has to come before drawing, which scales the render target to the fitted size.
    fitPicture();
    drawPicture();
    bindButtons();
    return true;
}

// The picture keeps the window's shape: the frame, the close button and the button row follow
// its width (the layout draws them for a 3:2 window).
void PhotoForm::fitPicture() {
    Widget* capture = part("Img_Capture");
    const engine::Size window = getWindowSize();
    const float oldWidth = capture->getContentSize().width;
    // A picture 400 high in a 1920 x 1080 window becomes 711 wide. If it was 600 wide, grow is
    // 111: the frame and the button row move right by 55.5, the close button by 111. In a window
    // narrower than 3:2, grow is negative and they move left.
    const float width = std::round(capture->getContentSize().height * window.width / window.height);
    const float grow = width - oldWidth;
    capture->setContentSize({width, capture->getContentSize().height});
    if (Widget* frame = part("ImgFrame")) {
        frame->setContentSize(
            {frame->getContentSize().width + grow, frame->getContentSize().height});
        frame->setPositionX(frame->getPositionX() + grow / 2);
    }
    if (Widget* row = part("Panel_Buttons")) row->setPositionX(row->getPositionX() + grow / 2);
    if (Widget* close = part("Btn_Close")) close->setPositionX(close->getPositionX() + grow);
}

// The form on show, then the logo in the lower right, drawn at the window's own pixel size.
void PhotoForm::drawPicture() {
    Widget* capture = part("Img_Capture");
    engine::Director& director = engine::Director::instance();
    const engine::Size window = getWindowSize();
    // A frame 1080 pixels high over a window of 720 points gives 1.5 pixels a point, which keeps
    // the saved picture as sharp as the screen.
    const float pixelsPerPoint = director.getFrameSize().height / window.height;
    target_ =
        engine::RenderTexture::create(static_cast<int>(std::lround(window.width)),
                                      static_cast<int>(std::lround(window.height)), pixelsPerPoint);
    // Without a target the screen still opens, and saveCapturePicture() does nothing.
    if (!target_) return;
    const engine::Size picture = capture->getContentSize();
    target_->setPosition(picture.width / 2, picture.height / 2);
    engine::RefPtr<engine::Sprite> logo(engine::Sprite::create(kLogo));
    if (logo) {
        const engine::Size size = logo->getContentSize();
        logo->setPosition(window.width - 0.8f * size.width, size.height);
    }
    Form* shown = UIManager::instance()->findForm(static_cast<WINDOW_ID>(captureId_));
    if (shown) {
        target_->beginWithClear(1.0f, 0.965f, 0.878f, 1.0f);  // cream where the form leaves gaps
        target_->render(shown);
        if (logo) target_->render(logo.get());
        target_->end();
    }
    capture->addChild(target_.get());
    // Each axis has its own scale because the fitted width was rounded, and one common factor
    // could miss the edge by a fraction.
    target_->setScaleX(picture.width / target_->getContentSize().width);
    target_->setScaleY(picture.height / target_->getContentSize().height);
}

void PhotoForm::bindButtons() {
    auto onRelease = [this](const char* name, std::function<void()> action) {
        Widget* button = part(name);
        if (!button) return;
        button->ignoreContentAdaptWithSize(true);
        // The action is captured by value, as the parameter is gone once onRelease returns.
        button->addTouchEventListener([action](engine::Ref*, TouchType type) {
            if (type == TouchType::ENDED) action();
        });
    };
    onRelease("Btn_Close", [this] {
        SoundManage::instance()->playSound(kCloseSound);
        QuillSDK::instance()->showAD(kCloseAd);
        closeForm({});
    });
    onRelease("Btn_Share", [this] {
        SoundManage::instance()->playSound(RES_SOUND_BUTTON);
        // If a save is already running, the call below returns at once and that save carries out
        // the share when it ends.
        shareRequested_ = true;
        saveCapturePicture();
    });
    onRelease("Btn_Email", [this] {
        SoundManage::instance()->playSound(RES_SOUND_BUTTON);
        emailRequested_ = true;
        saveCapturePicture();
    });
    onRelease("Btn_Photos", [this] {
        SoundManage::instance()->playSound(RES_SOUND_BUTTON);
        shareRequested_ = false;
        // Set only when a save ended in the plain message, so a picture that was merely shared is
        // still saved here.
        if (savedBefore_) {
            showMessage(kAlreadySavedMessage);
        } else {
            saveCapturePicture();
        }
        QuillSDK::instance()->showAD(kKeepAd);
    });
    onRelease("Btn_Album", [] {  // the café's own album
        SoundManage::instance()->playSound(RES_SOUND_BUTTON);
        if (PhotoAlbumForm* album = PhotoAlbumForm::createInst()) album->show();
    });
}

void PhotoForm::saveCapturePicture() {
    // One save at a time: the path stays set from here until onSaved() or a failed start clears
    // it.
    if (!savingPath_.empty() || !target_) return;
    savingPath_ = QuillSDK::instance()->getCaptureImgPath();
    if (savingPath_.empty()) return;  // the host has nowhere to put it
    const bool written = target_->saveToFile(
        savingPath_, engine::ImageFormat::JPEG,
        [this](engine::RenderTexture*, const std::string& full) { onSaved(full); });
    // No callback is to be waited for after a failed start, so the next press may try again.
    if (!written) savingPath_.clear();
}

void PhotoForm::onSaved(const std::string& fullPath) {
    const std::string hostPath = fullPath.substr(0, kMaxHostPath);
    QuillSDK::instance()->flushCapturePicture(hostPath);
    // The album gets the full path, not the shortened one handed to the host, since it looks the
    // file up by it later.
    snack::PhotoAlbum::add(fullPath);
    if (shareRequested_) {
        QuillSDK::instance()->share();
        // A request is good for one save; left set, it would turn the next plain save into a
        // share.
        shareRequested_ = false;
    } else if (emailRequested_) {
        QuillSDK::instance()->shareToEmail(hostPath);
        emailRequested_ = false;
    } else {
        showMessage(kSavedMessage);
        savedBefore_ = true;
    }
    // Cleared last, so a press during the steps above cannot start another save.
    savingPath_.clear();
}

void PhotoForm::showMessage(int messageId) {
    if (AlertDialog* box = AlertDialog::createDialog(messageId, false, {})) {
        box->setIsAutoHideBanner(true);
        box->show();
    }
}
