// The creature table (`fishLevelDatas`) and the creatures.
#include "minigames/Fish.h"

#include <array>

#include "engine/render/SpriteFrameCache.h"

namespace {

// Holds the creatures' fixed data and turns a random draw into an id. A spawn goes from draw to
// id, from id to table row, and from the row's frame name to a sprite. Rows are found by position
// and not by their `id` field, so their order must match FISH_ID.
constexpr std::array<_FishData, FISH_COUNT> fishLevelDatas{{
    {FISH_ORANGE, "fishing_ani_fiah_01.png", 12.0f, FISH_KIND_POINTS, 2, 0.1f, 0.3f, 90, 1.0f},
    {FISH_BLUE, "fishing_ani_fiah_02.png", 15.0f, FISH_KIND_POINTS, 1, 0.1f, 0.3f, 90, 1.0f},
    {FISH_CRAB, "fishing_ani_fiah_03.png", 9.0f, FISH_KIND_POINTS, 2, 0.4f, 0.9f, 0, 1.0f},
    {FISH_JELLY, "fishing_ani_fiah_04.png", 12.0f, FISH_KIND_PENALTY, 5, 0.1f, 0.2f, 90, 1.0f},
    {FISH_PUFFER, "fishing_ani_fiah_05.png", 7.5f, FISH_KIND_PENALTY, 10, 0.1f, 0.2f, 90, 1.0f},
    {FISH_CLOCK5, "fishing_ani_fiah_06.png", 10.5f, FISH_KIND_BONUS, 5, 0.1f, 0.2f, 90, 1.0f},
    {FISH_CLOCK10, "fishing_ani_fiah_07.png", 7.5f, FISH_KIND_BONUS, 10, 0.1f, 0.2f, 90, 1.0f},
    {FISH_STAR, "fishing_ani_fiah_08.png", 6.0f, FISH_KIND_POINTS, 3, 0.4f, 0.9f, 0, 1.0f},
    {FISH_GOLD, "fishing_ani_fiah_09.png", 4.5f, FISH_KIND_POINTS, 7, 0.1f, 0.4f, 90, 2.0f},
}};

// The upper end (exclusive) of each id's share of a 0..99 draw.
constexpr std::array<int, FISH_COUNT> kChanceEnds{10, 30, 40, 50, 55, 70, 80, 95, 100};

}  // namespace

const _FishData& fishLevelData(int id) {
    if (id < 0 || id >= FISH_COUNT) return fishLevelDatas[0];
    return fishLevelDatas[static_cast<size_t>(id)];
}

// Returns the first id whose end lies above the draw: 30 is not below 10 or 30 but is below 40, so
// it gives FISH_CRAB. An id's chance is the gap to the previous end, 20 in 100 for FISH_BLUE.
// Negative draws give FISH_ORANGE, and 100 or more gives FISH_GOLD.
FISH_ID fishIdForDraw(int draw) {
    for (size_t i = 0; i < kChanceEnds.size(); ++i) {
        if (draw < kChanceEnds[i]) return static_cast<FISH_ID>(i);
    }
    return FISH_GOLD;
}

Fish* Fish::create(const std::string& frame, FISH_ID id) {
    return engine::createAutoreleased<Fish>(frame, id);
}

bool Fish::init(const std::string& frame, FISH_ID id) {
    engine::SpriteFrame* picture = engine::SpriteFrameCache::instance().getSpriteFrameByName(frame);
    // The frame must already be in the sprite frame cache; otherwise init fails and the id is not
    // set.
    if (!picture || !initWithSpriteFrame(picture)) return false;
    setFishID(id);
    return true;
}
