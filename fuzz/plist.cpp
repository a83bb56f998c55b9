// Property lists, and the particle configuration and the sprite sheet read from one.
#include "engine/anim/ParticleConfig.h"
#include "engine/render/PropertyList.h"
#include "engine/render/detail/SpriteSheetReader.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string fault;
    const auto root = engine::parsePropertyList(fuzz::text(data, size), fault);
    if (!root) return 0;
    (void)engine::readParticleConfig(*root, "fuzz.plist", fault);
    (void)engine::detail::readSpriteSheet(*root, fault);
    return 0;
}
