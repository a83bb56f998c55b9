// Property lists, and the particle configuration read from one.
#include "engine/anim/ParticleConfig.h"
#include "engine/render/PropertyList.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string fault;
    const auto root = engine::parsePropertyList(fuzz::text(data, size), fault);
    if (root) (void)engine::readParticleConfig(*root, "fuzz.plist", fault);
    return 0;
}
