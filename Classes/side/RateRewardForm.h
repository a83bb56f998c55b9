// The invitation to rate the game: rays turn behind three stars; "Rate" opens the store's page
// through the host, "Later" declines. The 100 coins for rating come from the menu bar once the
// host reports the rating.
#pragma once

#include "side/SidePopupForm.h"

class RateRewardForm : public SidePopupForm {
public:
    static constexpr float kDeclinePopIn = 0.6f;
    RateRewardForm() : SidePopupForm(WINDOW_ID_RATE_REWARD, "ui/UI_Reward_Rate.csb") {}
    static RateRewardForm* createInst() { return makeForm<RateRewardForm>(); }
    [[nodiscard]] const char* typeName() const override { return "RateRewardForm"; }

protected:
    bool build() override;
};
