// The textured quads a posed skeleton is drawn with (one per slot showing a region
// attachment, in slot order), their bounds, and drawing them through a RenderContext.
#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonResource.h"
#include "engine/core/Geometry.h"

namespace engine {

class RenderContext;
struct DrawState;

struct SkeletonQuad {
    Vec2 corners[4];  // skeleton space: bottom-left, bottom-right, top-right, top-left
    float u[4] = {}, v[4] = {};
};

// The quad of a region attachment on its bone: the atlas region laid into the attachment's
// box (trimmed edges restored by the region's offset), then the attachment's own offset,
// turn and scale, then the bone's world transform.
[[nodiscard]] SkeletonQuad regionQuad(const SkeletonBone& bone, const RegionAttachment& attachment,
                                      const AtlasRegion& region, Size pageSize);

// The axis-aligned box of every shown attachment, in skeleton space; empty when none shows.
[[nodiscard]] Rect skeletonBounds(const Skeleton& skeleton, const SkeletonResource& resource);

// Draws the slots in order. `skeletonToNode` places skeleton space in the node's space;
// vertex colours are slot colour x attachment colour x the node's displayed colour/opacity.
void drawSkeleton(RenderContext& ctx, const DrawState& state, const AffineTransform& skeletonToNode,
                  const Skeleton& skeleton, const SkeletonResource& resource);

}  // namespace engine
