// The file names behind EFFECT_MUSIC, built once from their stems.
#include "minigames/MiniSound.h"

#include <array>

namespace {

// Turns a sound number into its two file paths and its background flag. The stems are expanded
// into a full table on the first lookup, and later calls return references into that same table.
struct Stem {
    const char* name;
    bool background;
};

// Entries are found by position, so their order must follow EFFECT_MUSIC.
constexpr std::array<Stem, EFFECT_MUSIC_COUNT> kStems{{
    {"catmiaomiao", false},  {"coin1", false},   {"coin2", false},    {"decreasetime", false},
    {"increasetime", false}, {"escape", false},  {"hit1", false},     {"hit2", false},
    {"hit3", false},         {"hit4", false},    {"hitmouse", false}, {"rope", true},
    {"button", false},       {"321", false},     {"go", false},       {"damage", false},
    {"junk", false},         {"catbg", true},    {"fishbg", true},    {"mousebg", true},
    {"gamewin", true},       {"gameover", true},
}};

std::array<_MusicEffect, EFFECT_MUSIC_COUNT> buildTable() {
    std::array<_MusicEffect, EFFECT_MUSIC_COUNT> table;
    for (size_t i = 0; i < kStems.size(); ++i) {
        // The stem coin1 gives Minigames/Sound/coin1, to which .mp3 and .ogg are added.
        const std::string base = std::string("Minigames/Sound/") + kStems[i].name;
        table[i] = {base + ".mp3", base + ".ogg", kStems[i].background};
    }
    return table;
}

}  // namespace

const _MusicEffect& miniMusicEffect(int value) {
    static const std::array<_MusicEffect, EFFECT_MUSIC_COUNT> table = buildTable();
    // A value out of range gets this default entry, so callers receive a valid reference in either
    // case.
    static const _MusicEffect none;
    if (value < 0 || value >= EFFECT_MUSIC_COUNT) return none;
    return table[static_cast<size_t>(value)];
}
