// The well-done opener of the window cleaning, swappable so the cleaning does not depend on
// which pop-up class ends a task.
#include "hall/CleanWindowWellDone.h"

namespace snack {
namespace {

CleanWindowWellDoneOpener& opener() {
    static CleanWindowWellDoneOpener current;
    return current;
}

}  // namespace

void setCleanWindowWellDone(CleanWindowWellDoneOpener replacement) {
    opener() = std::move(replacement);
}

void openCleanWindowWellDone(std::function<void()> whenClosed) {
    if (opener()) {
        opener()(std::move(whenClosed));
    } else if (whenClosed) {
        whenClosed();
    }
}

}  // namespace snack
