// Skeletons (skeleton/**.json, the mini-games' armatures) with the atlas of the same name
// beside them, and texture atlases on their own: each must load with the engine's readers,
// every attachment must find its region, and every page picture must be there, of the size
// the atlas says, with every region on it.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonResource.h"
#include "tools/checker/CheckContext.h"
#include "tools/checker/ResourceTree.h"

namespace snack::checker {

void checkSkeleton(CheckContext& ctx, const ResourceFile& file);
void checkAtlas(CheckContext& ctx, const ResourceFile& file);

// The skeleton as the game loads it by these names; null, with the fault, when it does not.
[[nodiscard]] std::shared_ptr<engine::SkeletonResource> loadSkeleton(const std::string& json,
                                                                     const std::string& atlas,
                                                                     std::string& fault);

}  // namespace snack::checker
