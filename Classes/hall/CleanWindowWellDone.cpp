// The well-done opener of the window cleaning. Should the pop-up fail to build, the task still
// ends (the continuation runs at once), so the player is never left on a finished window.
#include "hall/CleanWindowWellDone.h"

#include "hall/WelldoneForm.h"

namespace snack {
namespace {

CleanWindowWellDoneOpener& opener() {
    static CleanWindowWellDoneOpener current;
    return current;
}

void openWelldoneForm(std::function<void()> whenClosed) {
    WelldoneForm* welldone = WelldoneForm::createInst();
    if (!welldone) {
        if (whenClosed) whenClosed();
        return;
    }
    welldone->setCallback(std::move(whenClosed));
    welldone->show();
}

}  // namespace

void setCleanWindowWellDone(CleanWindowWellDoneOpener replacement) {
    opener() = std::move(replacement);
}

void openCleanWindowWellDone(std::function<void()> whenClosed) {
    if (opener()) {
        opener()(std::move(whenClosed));
    } else {
        openWelldoneForm(std::move(whenClosed));
    }
}

}  // namespace snack
