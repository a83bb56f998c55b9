/*
 * Looks up the storage key of a SAVE_ID in a constant table whose order must match the enum.
 */
#include "data/SaveId.h"

#include <array>

namespace {
// Indexed by SAVE_ID; the reserved values 0, 6, 10 and 11 have no key.
constexpr std::array<const char*, PS_SAVE_ID_MAX + 1> kKeys = {
    "",
    "SAVE_ID_BOOL_IS_SOUND_ON",
    "SAVE_ID_BOOL_IS_FIRST_INSTALL",
    "SAVE_ID_INT_COIN",
    "SAVE_ID_INT_GAME_DAYS",
    "SAVE_ID_BOOL_IS_RATE_OK",
    "",
    "SAVE_ID_INT_COIN_ADD_UP",
    "SAVE_ID_BOOL_IS_SHOW_MENU_POT",
    "SAVE_ID_INT_SHOW_MENU_LAST_TIME",
    "",
    "",
    "SAVE_ID_INT_FREE_COIN_LAST_TIME",
    "SAVE_ID_INT_ROUND_VIEW_TIMES",
    "SAVE_ID_INT_ROUND_VIEW_DAY",
    "SAVE_ID_BOOL_IS_FIRST_ROUND",
    "SAVE_ID_INT_ROUND_COIN_LAST_TIME",
    "SAVE_ID_INT_BANNER_TOUCH_COUNT",
    "SAVE_ID_BOOL_IS_CLOSE_BANNER",
    "PS_SAVE_ID_MAX",
};
}  // namespace

// The position alone links id and key: SAVE_ID_INT_COIN is 3 and takes the fourth entry. Inserting
// or removing an entry in the middle would shift the later keys, and values already saved under
// them would no longer be found.
std::string SaveMapping::getSaveKey(SAVE_ID id) {
    const int index = static_cast<int>(id);
    // The table has PS_SAVE_ID_MAX + 1 = 20 entries, so 0 to 19 pass.
    if (index < 0 || index >= static_cast<int>(kKeys.size())) return {};
    return kKeys[index];
}
