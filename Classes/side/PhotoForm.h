// The photo screen: the screen the player was on, with the game's logo, drawn into a picture the
// size of the window. It can be shared, e-mailed or kept in the pictures (once: keeping it again
// only says it is there), and leads to the café's own album of the photos kept so far.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "side/SidePopupForm.h"

class PhotoForm : public SidePopupForm {
public:
    static constexpr int kOpenSound = 53, kCloseSound = 52;
    static constexpr int kKeepAd = 13, kCloseAd = 14;
    static constexpr int kSavedMessage = 4, kAlreadySavedMessage = 22;
    static constexpr size_t kMaxHostPath = 255;   // bytes of a path handed to the host
    static constexpr float kPictureHeight = 360;  // points of the picture on screen
    static constexpr const char* kLogo = "imgs/common/ui_common_logo.png";

    explicit PhotoForm(int captureId)
        : SidePopupForm(WINDOW_ID_PHOTO, "ui/UI_Capture.csb", "Img_Capture"),
          captureId_(captureId) {}
    // The form of that window identity is what the photo shows.
    static PhotoForm* createInst(int captureId) { return makeForm<PhotoForm>(captureId); }
    void onEnter() override;

    // Writes the picture as a JPEG where the host says, unless a save is running.
    void saveCapturePicture();
    [[nodiscard]] int getCaptureId() const { return captureId_; }
    [[nodiscard]] engine::RenderTexture* getRenderTarget() const { return target_.get(); }
    [[nodiscard]] bool isSavedToGallery() const { return savedBefore_; }
    [[nodiscard]] const char* typeName() const override { return "PhotoForm"; }

protected:
    bool build() override;
    bool buildsOnInit() const override { return false; }

private:
    void fitPicture();
    void drawPicture();
    void bindButtons();
    void onSaved(const std::string& fullPath);
    void showMessage(int messageId);

    int captureId_ = -1;
    engine::RefPtr<engine::RenderTexture> target_;
    std::string savingPath_;  // empty when no save is running
    bool shareRequested_ = false;
    bool emailRequested_ = false;
    bool savedBefore_ = false;
};
