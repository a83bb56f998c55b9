// The identity of every screen and pop-up.
#pragma once

enum WINDOW_ID {
    WINDOW_ID_NONE = -1,
    WINDOW_ID_LOADING = 0,
    WINDOW_ID_HOME = 1,
    WINDOW_ID_ALERT = 2,
    WINDOW_ID_NAV_MENU = 3,
    WINDOW_ID_GUIDE = 4,
    WINDOW_ID_HALL = 5,
    WINDOW_ID_NIGHT = 6,
    WINDOW_ID_CLEAN_WINDOW = 8,
    WINDOW_ID_COOKIE_ROLL = 9,
    WINDOW_ID_COOKIE_BAKE = 10,
    WINDOW_ID_CUPCAKE_BAKE = 11,
    WINDOW_ID_CUPCAKE_DECORATE = 12,
    WINDOW_ID_CUPCAKE_STIR = 13,
    WINDOW_ID_COFFEE_GRIND = 14,
    WINDOW_ID_COFFEE_BOIL = 15,
    WINDOW_ID_COFFEE_DECORATE = 16,
    WINDOW_ID_PIZZA_SAUCE = 17,
    WINDOW_ID_PIZZA_BAKE = 18,
    WINDOW_ID_SANDWICH_BAKE = 19,
    WINDOW_ID_SANDWICH_DECORATE = 20,
    WINDOW_ID_DONUT_FRY = 21,
    WINDOW_ID_DONUT_DECORATE = 22,
    WINDOW_ID_GAME_LOADING = 30,
    WINDOW_ID_PHOTO = 31,
    WINDOW_ID_UNLOCK_ITEM = 32,
    WINDOW_ID_BUY_SUCCESS = 33,
    WINDOW_ID_WELLDONE = 34,
    WINDOW_ID_COOK_LIST = 38,  // the order list and the login reward share it
    WINDOW_ID_RATE_REWARD = 41,
    WINDOW_ID_PHOTO_ALBUM = 42,  // the café's own album of kept photos
    WINDOW_ID_SETTING = 43,
    WINDOW_ID_ABOUT = 44,
    WINDOW_ID_ROUND_COIN = 45,
    WINDOW_ID_SLOTS = 46,
};

// The cooking stations hold the windows 9 to 22, one per step of a recipe (the recipe table in
// stations/ fills them; the frame needs only the range, for the music and the back key).
constexpr bool isStationWindowId(int id) {
    return id >= WINDOW_ID_COOKIE_ROLL && id <= WINDOW_ID_DONUT_DECORATE;
}

// Step time of Form::delayShowNode.
enum FORM_SHOW_SPEED {
    FORM_SHOW_SPEED_FAST = 0,
    FORM_SHOW_SPEED_NORMAL = 1,
    FORM_SHOW_SPEED_SLOW = 2
};
