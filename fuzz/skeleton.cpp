// Skeleton animation JSON.
#include "engine/anim/SkeletonJson.h"
#include "fuzz/FuzzInput.h"

// Input that fails to parse still returns 0; only a crash or sanitizer report counts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string fault;
    (void)engine::parseSkeletonJson(fuzz::text(data, size), "fuzz.json", 1.0f, fault);
    return 0;
}
