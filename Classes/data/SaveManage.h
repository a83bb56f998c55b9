// Reads and writes the saved values by SAVE_ID. Every write is flushed at once, so a crash never
// loses coins the player has just been given.
#pragma once

#include "data/SaveId.h"
#include "frame/Singleton.h"

class SaveManage : public quill::Singleton<SaveManage> {
public:
    [[nodiscard]] int getIntSave(SAVE_ID id, int defaultValue) const;
    [[nodiscard]] bool getBoolSave(SAVE_ID id, bool defaultValue) const;
    [[nodiscard]] float getFloatSave(SAVE_ID id, float defaultValue) const;
    // True when the value reached the disk. A failure costs nothing saved before it: the store
    // keeps the last good copy and the next save writes this value too.
    bool setIntSave(SAVE_ID id, int value);
    bool setBoolSave(SAVE_ID id, bool value);
    bool setFloatSave(SAVE_ID id, float value);
};
