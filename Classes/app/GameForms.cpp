#include "app/GameForms.h"

#include "app/ContentForms.h"
#include "frame/UIGuideForm.h"

namespace snack {

// The hall, the window cleaning, the stations and the menu bar join as they are built.
void registerGameForms() {
    ContentForms::registerMaker(WINDOW_ID_GUIDE, [] { return UIGuideForm::createInst(); });
}

}  // namespace snack
