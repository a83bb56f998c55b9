// The game table and its Chinese twin (which differs only in the name and preview pictures).
#include "minigames/MiniGameTable.h"

#include "minigames/MiniGTools.h"

namespace {

// Holds the fixed data of each game in two tables, one for Chinese and one for other languages,
// and looks rows up by game index. The one-argument lookup asks for the language on each call and
// hands over to the other. Rows are found by position alone, so both tables must follow the order
// of the kMiniGame constants.
constexpr std::array<MiniGameInfo, kMiniGameCount> kGames{{
    {"HitMouse", "Minigames/HitMouse/mini_game_hitmouse.png",
     "Minigames/HitMouse/ui_name_hitmouse.png", "Minigames/HitMouse/mini_preview_hitmouse.png", 40},
    {"FindCat", "Minigames/FindCat/mini_game_findcat.png", "Minigames/FindCat/ui_name_findcat.png",
     "Minigames/FindCat/mini_preview_findcat.png", 20},
    {"Fishing", "Minigames/Fishing/mini_game_fishingt.png", "Minigames/Fishing/ui_name_fishing.png",
     "Minigames/Fishing/mini_preview_fishing.png", 35},
}};

constexpr std::array<MiniGameInfo, kMiniGameCount> kGamesCn{{
    {"HitMouse", "Minigames/HitMouse/mini_game_hitmouse.png",
     "Minigames/HitMouse/ui_name_hitmouse_cn.png",
     "Minigames/HitMouse/mini_preview_hitmouse_cn.png", 40},
    {"FindCat", "Minigames/FindCat/mini_game_findcat.png",
     "Minigames/FindCat/ui_name_findcat_cn.png", "Minigames/FindCat/mini_preview_findcat_cn.png",
     20},
    {"Fishing", "Minigames/Fishing/mini_game_fishingt.png",
     "Minigames/Fishing/ui_name_fishing_cn.png", "Minigames/Fishing/mini_preview_fishing_cn.png",
     35},
}};

}  // namespace

const MiniGameInfo* miniGameInfo(int index, bool chinese) {
    // Indices 0 to 2 pass, while -1 and 3 give null. The test must come before the cast, which
    // would turn -1 into a huge index.
    if (index < 0 || index >= kMiniGameCount) return nullptr;
    return &(chinese ? kGamesCn : kGames)[static_cast<size_t>(index)];
}

const MiniGameInfo* miniGameInfo(int index) {
    return miniGameInfo(index, MiniGTools::isChinese());
}
