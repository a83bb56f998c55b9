// The three games of the package, in list order (the row is the game index everywhere), with
// their pictures and the score that wins.
#pragma once

#include <array>

struct MiniGameInfo {
    const char* name;
    const char* listImage;
    const char* nameImage;
    const char* previewImage;
    int target;
};

inline constexpr int kMiniGameHitMouse = 0;
inline constexpr int kMiniGameFindCat = 1;
inline constexpr int kMiniGameFishing = 2;
inline constexpr int kMiniGameCount = 3;

// The row of a game index for the device's language; null for an unknown index.
[[nodiscard]] const MiniGameInfo* miniGameInfo(int index);
[[nodiscard]] const MiniGameInfo* miniGameInfo(int index, bool chinese);
