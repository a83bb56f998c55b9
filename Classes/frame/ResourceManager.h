// Frees pictures nobody uses any more, a moment after a scene change (the night scene asks for
// it as it goes), so a long session does not keep every screen's art in memory.
#pragma once

#include "frame/Singleton.h"

class ResourceManager : public quill::Singleton<ResourceManager, engine::Ref> {
public:
    static ResourceManager* getInstance() { return instance(); }
    // One call 0.02 s later, under the key "SCHEDULE_CLEAR": asking again before then waits
    // for the same one.
    void delayClearMemory();
};
