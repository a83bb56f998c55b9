// The saved values and the key each is stored under.
#pragma once

#include <string>

// A fixed type: any whole number (a reserved id, one from a script or an old save) is a value
// of it, and getSaveKey answers those with no key.
enum SAVE_ID : int {
    SAVE_ID_BOOL_IS_SOUND_ON = 1,
    SAVE_ID_BOOL_IS_FIRST_INSTALL = 2,
    SAVE_ID_INT_COIN = 3,
    SAVE_ID_INT_GAME_DAYS = 4,
    SAVE_ID_BOOL_IS_RATE_OK = 5,
    SAVE_ID_INT_COIN_ADD_UP = 7,
    SAVE_ID_BOOL_IS_SHOW_MENU_POT = 8,
    SAVE_ID_INT_SHOW_MENU_LAST_TIME = 9,
    SAVE_ID_INT_FREE_COIN_LAST_TIME = 12,
    SAVE_ID_INT_ROUND_VIEW_TIMES = 13,
    SAVE_ID_INT_ROUND_VIEW_DAY = 14,
    SAVE_ID_BOOL_IS_FIRST_ROUND = 15,
    SAVE_ID_INT_ROUND_COIN_LAST_TIME = 16,
    SAVE_ID_INT_BANNER_TOUCH_COUNT = 17,
    SAVE_ID_BOOL_IS_CLOSE_BANNER = 18,
    PS_SAVE_ID_MAX = 19,
};

// Keys written directly rather than through a SAVE_ID.
inline constexpr const char* kSaveKeyLoginDay = "Enum_SaveID_LoginDay";
inline constexpr const char* kSaveKeyLoginDateTime = "Enum_SaveID_LoginDateTime";
inline constexpr const char* kSaveKeyHasRunMiniGame = "HAS_RUN_MINIGAME";
// The prize wheel's coins from the moment the prize is drawn until they are in the coins.
inline constexpr const char* kSaveKeyRoundPrizeDue = "ROUND_COIN_PRIZE_DUE";

class SaveMapping {
public:
    // The key text of an id; empty for the reserved and out-of-range values.
    static std::string getSaveKey(SAVE_ID id);
};
