#include "app/GameForms.h"

#include "app/ContentForms.h"
#include "frame/UIGuideForm.h"
#include "hall/CleanWindowForm.h"
#include "hall/HallForm.h"
#include "hall/NavMenuForm.h"

namespace snack {

// The cooking stations join as they are built.
void registerGameForms() {
    ContentForms::registerMaker(WINDOW_ID_GUIDE, [] { return UIGuideForm::createInst(); });
    ContentForms::registerMaker(WINDOW_ID_NAV_MENU, [] { return NavMenuForm::createInst(); });
    ContentForms::registerMaker(WINDOW_ID_HALL, [] { return HallForm::createInst(); });
    ContentForms::registerMaker(WINDOW_ID_CLEAN_WINDOW,
                                [] { return CleanWindowForm::createInst(); });
}

}  // namespace snack
