// The settings pop-up from the menu bar's fold-out: the sound switch and, when the host allows
// it, the about panel.
#pragma once

#include "side/SidePopupForm.h"

class SettingForm : public SidePopupForm {
public:
    static constexpr int kCloseAd = 7;
    SettingForm() : SidePopupForm(WINDOW_ID_SETTING, "ui/UI_Setting.csb") {}
    ~SettingForm() override;
    static SettingForm* createInst() { return makeForm<SettingForm>(); }
    [[nodiscard]] const char* typeName() const override { return "SettingForm"; }

protected:
    bool build() override;

private:
    void showSoundSwitch();
};
