// Reads and writes the saved values by SAVE_ID. Every write is flushed at once, so a crash never
// loses coins the player has just been given.
#pragma once

#include <cstdint>
#include <string>

#include "data/SaveId.h"
#include "frame/Singleton.h"

class SaveManage : public quill::Singleton<SaveManage, engine::Ref> {
public:
    [[nodiscard]] int getIntSave(SAVE_ID id, int defaultValue) const;
    // Machine times (the "..._LAST_TIME" keys): 64 bits, so they go on past January 2038; an
    // int saved by an earlier version reads as the time it was.
    [[nodiscard]] int64_t getInt64Save(SAVE_ID id, int64_t defaultValue) const;
    [[nodiscard]] bool getBoolSave(SAVE_ID id, bool defaultValue) const;
    [[nodiscard]] float getFloatSave(SAVE_ID id, float defaultValue) const;
    // True when the value reached the disk. A failure costs nothing saved before it: the store
    // keeps the last good copy and the next save writes this value too.
    bool setIntSave(SAVE_ID id, int value);
    bool setInt64Save(SAVE_ID id, int64_t value);
    bool setBoolSave(SAVE_ID id, bool value);
    bool setFloatSave(SAVE_ID id, float value);

    // Coins won but not yet given, held under a key of their own (a prize the wheel is still
    // turning to). Paying moves them into "SAVE_ID_INT_COIN" in one write, so a game ended at any
    // moment leaves them either due or paid: never both, never neither. Returns the coins moved,
    // 0 when none were due.
    [[nodiscard]] int getCoinsDue(const std::string& key) const;
    bool setCoinsDue(const std::string& key, int coins);
    int payCoinsDue(const std::string& key);

    // Gives the player coins (a negative count takes them). The sum stays within an int: a saved
    // count damaged or edited up near the limit stops there instead of wrapping to a debt.
    bool addCoins(int coins);
    // a + b held within an int (saved counts summed): the limit instead of a wrap.
    [[nodiscard]] static int boundedSum(int a, int b);
};
