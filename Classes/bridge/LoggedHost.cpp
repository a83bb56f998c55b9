/*
 * Searches the logged names for a method, then empties the log, match or not.
 */
#include "bridge/LoggedHost.h"

#include <algorithm>

namespace snack {

bool LoggedHost::takeCalled(const std::string& method) {
    const bool called = std::find(calls_.begin(), calls_.end(), method) != calls_.end();
    calls_.clear();
    return called;
}

}  // namespace snack
