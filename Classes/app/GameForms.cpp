#include "app/GameForms.h"

#include "frame/ContentForms.h"
#include "frame/UIGuideForm.h"
#include "hall/CleanWindowForm.h"
#include "hall/HallForm.h"
#include "hall/NavMenuForm.h"
#include "stations/StationRecipes.h"

namespace snack {

void registerGameForms() {
    ContentForms::registerMaker(WINDOW_ID_GUIDE, [] { return UIGuideForm::createInst(); });
    ContentForms::registerMaker(WINDOW_ID_NAV_MENU, [] { return NavMenuForm::createInst(); });
    ContentForms::registerMaker(WINDOW_ID_HALL, [] { return HallForm::createInst(); });
    ContentForms::registerMaker(WINDOW_ID_CLEAN_WINDOW,
                                [] { return CleanWindowForm::createInst(); });
    // The cooking stations, from the recipe table, as they are built.
    for (const Recipe& recipe : recipes()) {
        for (const StationStep& step : recipe.steps) {
            // A step without a maker gets no entry, so make finds nothing and answers null instead
            // of calling an empty function.
            if (step.make) ContentForms::registerMaker(step.window, step.make);
        }
    }
}

}  // namespace snack
