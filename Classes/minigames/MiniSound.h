// The mini-games' own sound table: 22 entries, each with its two file forms and whether it is
// background music. The package always plays the ".ogg" form.
#pragma once

#include <string>

enum EFFECT_MUSIC {
    EFFECT_CAT_MIAO = 0,
    EFFECT_COIN1 = 1,
    EFFECT_COIN2 = 2,
    EFFECT_DECREASE_TIME = 3,
    EFFECT_INCREASE_TIME = 4,
    EFFECT_ESCAPE = 5,
    EFFECT_HIT1 = 6,
    EFFECT_HIT2 = 7,
    EFFECT_HIT3 = 8,
    EFFECT_HIT4 = 9,
    EFFECT_HIT_MOUSE = 10,
    EFFECT_ROPE = 11,
    EFFECT_BUTTON = 12,
    EFFECT_321 = 13,
    EFFECT_GO = 14,
    EFFECT_DAMAGE = 15,
    EFFECT_JUNK = 16,
    EFFECT_CAT_BG = 17,
    EFFECT_FISH_BG = 18,
    EFFECT_MOUSE_BG = 19,
    EFFECT_GAME_WIN = 20,
    EFFECT_GAME_OVER = 21,
    EFFECT_MUSIC_COUNT = 22
};

struct _MusicEffect {
    std::string mp3;
    std::string ogg;
    bool background = false;
};

// The entry of a value; a value outside the table gives an empty entry.
[[nodiscard]] const _MusicEffect& miniMusicEffect(int value);
