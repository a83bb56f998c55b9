// The title screen and the daily gift over it: the gift claimed when it is due (else closed),
// then the start sign.
#include "app/autoplay/Moves.h"

namespace autoplay {

void titleMoves(Table&, Plan& plan) {
    plan.about("title", "the start sign");
    plan.until([] { return Sight::touchable("Panel_2"); }, 10, "the start sign takes no touch")
        .wait(0.3)
        .tap(on("Panel_2"))
        .until([] { return Sight::window() != WINDOW_ID_HOME; }, 8,
               "the start sign did not open the café");
}

void loginRewardMoves(Table&, Plan& plan) {
    // A claim button that is due breathes; one that is not is greyed and takes no touch.
    const bool due = Sight::touchable("Btn_Get");
    plan.about("daily gift", due ? "claiming the gift" : "closing the calendar");
    plan.wait(1.2).tap(on(due ? "Btn_Get" : "Btn_Close")).wait(1.5);
}

// The pop-ups that sit over a screen: each is answered the way a player would.
void popupMoves(Table& table, Plan& plan, int window) {
    switch (window) {
        case WINDOW_ID_BUY_SUCCESS:
            plan.about("reward pop-up", "tap to continue");
            plan.wait(0.8).tap(at(480, 320)).wait(1.2);
            return;
        case WINDOW_ID_WELLDONE:
            plan.about("well done", "the close button");
            plan.until([] { return Sight::touchable("Btn_Close"); }, 6,
                       "the well-done button never took touches")
                .wait(0.3)
                .tap(on("Btn_Close"))
                .wait(2);
            return;
        case WINDOW_ID_UNLOCK_ITEM:
            // The lists open it only for a decoration the player means to buy.
            plan.about("unlock", "buying the decoration");
            plan.until([] { return Sight::touchable("Img_Buy"); }, 6, "the buy button never came")
                .wait(0.3)
                .then([&table] { table.coinsBefore = Sight::coins(); })
                .tap(on("Img_Buy"))
                .wait(1.5)
                .then([&table] {
                    if (Sight::coins() < table.coinsBefore)
                        table.report.spent(table.coinsBefore - Sight::coins());
                });
            return;
        case WINDOW_ID_RATE_REWARD:
            plan.about("rating request", "later");
            plan.wait(1).tap(on("Btn_Recuse")).wait(1);
            return;
        default:
            plan.about("pop-up " + std::to_string(window), "closing it");
            plan.wait(1).tap(on("Btn_Close")).wait(1);
            return;
    }
}

}  // namespace autoplay
