// The game's side of the host activity: ads by position (looked up in the ad table), sharing,
// rating, photos and the exit dialog. Every call is a request the host answers at once.
#pragma once

#include <string>

#include "frame/Singleton.h"

class ItemList;
struct AdItem;

// Kinds of ad positions in the ad table.
enum AD_TYPE { AD_TYPE_VIDEO = 0, AD_TYPE_BANNER = 2, AD_TYPE_INTERSTITIAL = 3, AD_TYPE_TITAL = 5 };

class QuillSDK : public quill::Singleton<QuillSDK, engine::Ref> {
public:
    void showAD(int pos);
    void hideAD(int pos);
    [[nodiscard]] bool getIsShowInspiration(int pos);
    [[nodiscard]] bool canPlayVideo() { return getIsShowInspiration(22); }
    void exitAD();
    void share();
    void shareToEmail(const std::string& path);
    [[nodiscard]] std::string getCaptureImgPath();
    void flushCapturePicture(const std::string& path);
    void comment();
    [[nodiscard]] bool getIsShowRateEntery();
    [[nodiscard]] bool getIsAbout();
    void showPrivacyPolicy();
    [[nodiscard]] bool getIsMiniGame() const { return true; }
    // The menu button's red dot comes back 30 s after the menu was last opened.
    void countDownTime(int ch);

    // The ad table's entry of a position, or null.
    [[nodiscard]] const AdItem* adAt(int pos) const;
    // Tests use their own ad table; null goes back to the shipped one.
    void useAdTableForTests(const ItemList* table) { adTable_ = table; }

private:
    [[nodiscard]] const ItemList& ads() const;
    const ItemList* adTable_ = nullptr;
};
