// The title's answer to a banner refresh: the banner timing it shares with the menu bar, run on
// its own two carrier panels.
#include "hall/HomeForm.h"

void HomeForm::onADFresh(const snack::BannerNotice& notice) {
    banner_.refresh(notice, widget("Panel_Action1"), widget("Panel_Action2"));
}
