// The menu bar above the hall and the stations. In the hall: coin board, day calendar, the
// fold-out menu (home, sound), the free-coin video button and the ad panel with its gift box.
// In a station: back and next. It also flies earned coins onto the board (crediting each lump as
// its coin appears), answers rewarded videos, times the banner, blocks touches on request and
// asks before the player leaves the hall or a station.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "frame/GameMenu.h"
#include "hall/BannerCycle.h"

namespace engine::ui {
class Text;
class Widget;
}  // namespace engine::ui

class NavMenuForm : public GameMenu {
public:
    NavMenuForm() : GameMenu(WINDOW_ID_NAV_MENU) {}
    ~NavMenuForm() override;
    static NavMenuForm* createInst() { return makeForm<NavMenuForm>(); }

    bool init() override;
    void onEnter() override;

    // --- faces ---
    void showHallMenu() override;
    void showGameMenu() override;
    void showNoneMenu();
    void showCoinBoard();
    void hideCoinBoard();
    void refresh(const std::any& object) override;

    // --- fold-out menu ---
    void showMenu();
    void hideMenu();
    void restoreDefualtStatus();
    [[nodiscard]] bool isMenuOpen() const { return menuOpen_; }

    // --- coins ---
    void playAddCoinAnimation(engine::Vec2 start, int coins);
    void updateFreeCoin(float dt);
    void onAdIncentiveReward(const std::any& object);
    void onRateGameReward(const std::any& object);
    void hideRateEnter();

    // --- ad panel and banner ---
    void showAdPanelWith(int place) override;
    void hideAdPanel();
    void playAdRewardCheck();
    void onADFresh(const snack::BannerNotice& notice);

    // --- back, blocker and next ---
    void goBackFrom(const std::any& object);
    void delayEnableBack(float seconds);
    void showTouchEnabledDelay(float seconds);
    void showNext(std::function<void()> callback, float x);
    void onGameNextCallback();
    // "Btn_Next" while it is offered (shown), else null: where the guide taps to move on.
    [[nodiscard]] engine::ui::Widget* shownNext() const;
    [[nodiscard]] bool getIsEnabledBack() const { return backEnabled_; }
    void setIsEnabledBack(bool enabled) { backEnabled_ = enabled; }
    [[nodiscard]] const std::string& getPreVedioKey() const { return preVideoKey_; }
    void setPreVedioKey(const std::string& key) { preVideoKey_ = key; }
    [[nodiscard]] int getAdMode() const { return adMode_; }

    [[nodiscard]] const char* typeName() const override { return "NavMenuForm"; }

private:
    void showCoinCount(int coins);
    void buildHallMenu();
    void buildGameMenu();
    void buildBoards();
    void buildAdPanel();
    void placeWheelButton();
    void placeRateEntry(const engine::ui::Widget* wheel);
    void bindButtons();
    void onMenuButton(engine::ui::Widget* button, bool opening);
    void onPressThen(engine::ui::Widget* button, std::function<void()> action);
    void observeNotifications();
    void menuItemMoveTo(engine::Node* node, engine::Vec2 target, bool startOpaque, bool fadeIn,
                        bool elasticOut);
    void setSoundSwitch(bool on);
    void menuBadgeCountdown();
    void coinArrived(int lump);
    void startFreeCoinTimer();
    void onTouchFreeCoinCallback();
    void showReward(const std::string& icon, float iconScale, int number);
    void placeAdPanel();
    void showAdBlock();
    void onAdBlockTouched();
    void onMiniGameIconTouched();
    void startMiniGame();
    void onGameExitHallCallback(int answer);
    void onGameExitAlertCallback(int answer);
    [[nodiscard]] int currentWindow() const;
    [[nodiscard]] engine::ui::Widget* widget(const char* name) const;

    static constexpr int kBadgeTag = 102, kBackTag = 103, kAdCheckTag = 104, kFreeCoinTag = 105,
                         kSkeletonTag = 100;
    engine::Node* root_ = nullptr;
    bool menuOpen_ = false;
    bool menuBusy_ = false;
    bool backEnabled_ = true;
    std::function<void()> nextCallback_;
    int adMode_ = 0;
    int64_t lastAdShowTime_ = 0;
    int adPanelPlace_ = 0;
    std::string preVideoKey_;
    bool freeCoinTimerOn_ = false;
    // The menu bar writes the closed flag as a bool and leaves its waiting panel's touch alone.
    const snack::BannerCycle banner_{{false}};
};
