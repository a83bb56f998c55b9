// Text atlases of skeletons.
#include "engine/anim/AtlasReader.h"
#include "fuzz/FuzzInput.h"

// A rejected atlas is a normal result, so the outcome and fault text are dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string fault;
    (void)engine::parseAtlas(fuzz::text(data, size), "fuzz.atlas", fault);
    return 0;
}
