// The mini-game package's one helper: the hooks its host installs (sound switch, adverts, the
// result of a visit), the package's sound player, and small utilities. The package knows
// nothing of its host; everything it asks of it goes through these hooks, and a hook that is
// not installed does nothing (a question then answers false).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Geometry.h"
#include "minigames/MiniSound.h"

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

// What the host may install. Each is an empty callable until it does.
struct MiniHooks {
    std::function<bool()> isSoundEnabled;
    std::function<bool()> isShowAdLeaveGame;
    std::function<bool()> isNativeAdLoaded;
    std::function<bool()> isRejectPopAndNative;
    std::function<bool()> isShowRandomPopAvailable;
    std::function<void(const engine::Rect&)> showNativeAd;  // a node's box in world points
    std::function<void()> showLoadingNativeAd;
    std::function<void()> hideNativeAd;
    std::function<void()> showPop1;
    std::function<void()> showPop2;
    std::function<void()> confirmPop2;  // called after showPop2 by showPop2AndConfirm
    std::function<void()> showNormalPopAd;
    std::function<void()> hidePopAd;
    std::function<void()> showBannerAd;
    std::function<void()> hideBannerAd;
};

class MiniGTools {
public:
    // Result codes told to the host when the package is left.
    static constexpr int kResultWon = 1;
    static constexpr int kResultPlayed = 0;
    static constexpr int kResultNotPlayed = 2;

    static MiniGTools* getInstance();
    static void purgeInstance();

    // --- hooks ---
    MiniHooks& hooks() { return hooks_; }
    void setGameIndexCallback(std::function<void(int)> callback) {
        gameStart_ = std::move(callback);
    }
    void SetResultCallback(std::function<void(int)> callback) { result_ = std::move(callback); }
    [[nodiscard]] bool hasResultCallback() const { return static_cast<bool>(result_); }

    [[nodiscard]] bool isSoundEnabled() const { return ask(hooks_.isSoundEnabled); }
    [[nodiscard]] bool isShowAdLeaveGame() const { return ask(hooks_.isShowAdLeaveGame); }
    [[nodiscard]] bool isNativeAdLoaded() const { return ask(hooks_.isNativeAdLoaded); }
    [[nodiscard]] bool isRejectPopAndNative() const { return ask(hooks_.isRejectPopAndNative); }
    [[nodiscard]] bool isShowRandomPopAvailable() const {
        return ask(hooks_.isShowRandomPopAvailable);
    }
    void showNativeAd(const engine::Node* node);
    void showLoadingNativeAd() { call(hooks_.showLoadingNativeAd); }
    void hideNativeAd() { call(hooks_.hideNativeAd); }
    void showPop1() { call(hooks_.showPop1); }
    void showPop2() { call(hooks_.showPop2); }
    void showPop2AndConfirm();
    void showNormalPopAd() { call(hooks_.showNormalPopAd); }
    void hidePopAd() { call(hooks_.hidePopAd); }
    void showBannerAd() { call(hooks_.showBannerAd); }
    void hideBannerAd() { call(hooks_.hideBannerAd); }
    void gameStart(int index) const;

    // --- sound (nothing plays while the host's switch is off) ---
    engine::EffectHandle playEffect(EFFECT_MUSIC value, bool loop = false);
    void playBgMusic(EFFECT_MUSIC value, bool loop);
    void stopEffect(engine::EffectHandle id);
    void stopBgMusic(bool release = false);
    void stopAllSound();
    void preloadAllEffect();
    void unloadAllEffect();
    // The table values played (effects and music) since the last call, oldest first: what a
    // script's sound check hears while the package is on.
    std::vector<int> takePlayedValues();

    // --- utilities ---
    // m:ss, minutes without a leading zero: 120 -> "2:00", 65 -> "1:05", 9 -> "0:09".
    static std::string intToTime(int seconds);
    // Frames "<prefix>01.png" up to count - 1, until the first one missing; stored (0.1 s a
    // frame, once) under the name when at least one was found.
    static bool addAnimation(const std::string& prefix, const std::string& name, int count);
    static void removeAnimation(const std::string& name);
    static engine::Vec2 toWorldPoint(const engine::Node* node);
    static engine::Rect toWorldRect(const engine::Node* node);
    // Off now, on again 0.5 s later.
    static void delayEnableWidget(engine::ui::Widget* widget);
    // a + a draw of the game's generator modulo n (n values).
    static int random(int a, int n);
    // Whether the device speaks Chinese: then the "_cn" pictures are used.
    static bool isChinese();

    // Leaves the package: sounds off, its sheets and armatures dropped, the result told once,
    // and the host's scene uncovered.
    void returnGameMainScene(int code);

private:
    MiniGTools() = default;
    static bool ask(const std::function<bool()>& hook) { return hook && hook(); }
    static void call(const std::function<void()>& hook) {
        if (hook) hook();
    }
    void clearUnusedTextures();

    MiniHooks hooks_;
    std::vector<int> played_;
    std::function<void(int)> gameStart_;
    std::function<void(int)> result_;
};
