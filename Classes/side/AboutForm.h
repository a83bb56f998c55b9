// The about panel: who made the café, opened from the settings.
#pragma once

#include "side/SidePopupForm.h"

class AboutForm : public SidePopupForm {
public:
    static constexpr int kImages = 3;
    AboutForm() : SidePopupForm(WINDOW_ID_ABOUT, "ui/UI_About.csb") {}
    static AboutForm* createInst() { return makeForm<AboutForm>(); }
    [[nodiscard]] const char* typeName() const override { return "AboutForm"; }

protected:
    bool build() override;
};
