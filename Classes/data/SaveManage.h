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
    void setIntSave(SAVE_ID id, int value);
    void setBoolSave(SAVE_ID id, bool value);
    void setFloatSave(SAVE_ID id, float value);
};
