// Property lists: sprite sheets (a "frames" dictionary) must load into the engine's sprite
// frame cache with their texture, every frame lying on it; anything else is a particle system
// and must read as one, with its particle picture there.
#pragma once

#include "tools/checker/CheckContext.h"
#include "tools/checker/ResourceTree.h"

namespace snack::checker {

void checkPlist(CheckContext& ctx, const ResourceFile& file);

}  // namespace snack::checker
