// Region attachments as quads.
#include "engine/anim/SkeletonQuads.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {

// Builds one textured quad per shown region attachment and either measures or draws it. Corner
// positions and texture coordinates are made separately but in the same order (bottom-left,
// bottom-right, top-right, top-left), so index i must mean the same corner in both. Bounds and
// drawing share regionQuad, which keeps the measured box in step with what is drawn. Both need a
// skeleton posed from the same data as the resource, because the region is found by the
// attachment's index.
void placeCorners(const RegionAttachment& attachment, const AtlasRegion& region,
                  const SkeletonBone& bone, SkeletonQuad& quad) {
    // Attachment units per pixel of the untrimmed picture. With width 50 and original width 100,
    // kx is 0.5; an offsetX of 10 and a region width of 60 then give left = -25 + 5 = -20 and
    // right = -20 + 30 = 10.
    const float kx = attachment.width / static_cast<float>(region.originalWidth);
    const float ky = attachment.height / static_cast<float>(region.originalHeight);
    // The box is centred on the attachment's origin, and offsetY counts up from the picture's
    // bottom edge.
    const float left = -attachment.width / 2 + static_cast<float>(region.offsetX) * kx;
    const float bottom = -attachment.height / 2 + static_cast<float>(region.offsetY) * ky;
    const float right = left + static_cast<float>(region.width) * kx;
    const float top = bottom + static_cast<float>(region.height) * ky;
    const Vec2 box[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    const float radians = attachment.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    for (int i = 0; i < 4; ++i) {
        // Scale, then turn, then offset; another order would skew or misplace the quad. With
        // scaleX 2, rotation 90 and x 5, the point (10, 0) goes to (20, 0), then (0, 20), then (5,
        // 20).
        const float x = box[i].x * attachment.scaleX, y = box[i].y * attachment.scaleY;
        const Vec2 onBone{cosine * x - sine * y + attachment.x,
                          sine * x + cosine * y + attachment.y};
        quad.corners[i] = bone.localToWorld(onBone);
    }
}

void mapTexture(const AtlasRegion& region, Size page, SkeletonQuad& quad) {
    // Without a page size the coordinates keep their zeros and nothing is divided by zero;
    // skeletonBounds depends on this.
    if (page.width <= 0 || page.height <= 0) return;
    // The region's size is that of the upright picture. Turned, a 40 x 20 picture covers 20 across
    // and 40 down on the page.
    const float w = static_cast<float>(region.rotated ? region.height : region.width);
    const float h = static_cast<float>(region.rotated ? region.width : region.height);
    // Page coordinates grow downwards, so top is smaller than bottom here, the reverse of the
    // corner positions.
    const float left = static_cast<float>(region.x) / page.width;
    const float right = (static_cast<float>(region.x) + w) / page.width;
    const float top = static_cast<float>(region.y) / page.height;
    const float bottom = (static_cast<float>(region.y) + h) / page.height;
    // A quarter turn clockwise puts the picture's top edge down the page region's right side.
    const float upright[4][2] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    // Still listed by picture corner: the picture's bottom-left lies at the page region's
    // top-left, and its top-left at the top-right.
    const float turned[4][2] = {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
    const float(&uv)[4][2] = region.rotated ? turned : upright;
    for (int i = 0; i < 4; ++i) quad.u[i] = uv[i][0], quad.v[i] = uv[i][1];
}

// The product is clamped before it meets the node's byte, so colours above 1 cannot wrap in the
// cast. For 0.5, 0.5 and 255 the value is 63.75, which rounds to 64.
uint8_t channel(float skeleton, float attachment, uint8_t node) {
    const float value = std::clamp(skeleton * attachment, 0.0f, 1.0f) * static_cast<float>(node);
    return static_cast<uint8_t>(std::lround(value));
}

// Alpha takes the node's opacity and leaves state.color's own alpha out.
Color4B tint(const SkeletonSlot& slot, const RegionAttachment& attachment, const DrawState& state) {
    const SkeletonColor& s = slot.color;
    const SkeletonColor& a = attachment.color;
    return {channel(s.r, a.r, state.color.r), channel(s.g, a.g, state.color.g),
            channel(s.b, a.b, state.color.b), channel(s.a, a.a, state.opacity)};
}

}  // namespace

SkeletonQuad regionQuad(const SkeletonBone& bone, const RegionAttachment& attachment,
                        const AtlasRegion& region, Size pageSize) {
    SkeletonQuad quad;
    placeCorners(attachment, region, bone, quad);
    mapTexture(region, pageSize, quad);
    return quad;
}

Rect skeletonBounds(const Skeleton& skeleton, const SkeletonResource& resource) {
    // The limits start inside out, so the first corner sets all four. lowest() is needed because
    // min() of a float is the smallest positive value.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const SkeletonSlot& slot : skeleton.getSlots()) {
        if (!slot.attachment) continue;
        // Dereferenced without a test: SkeletonResource::assemble refuses to build a resource in
        // which an attachment has no region.
        const AtlasRegion& region = *resource.regionOf(*slot.attachment);
        const SkeletonQuad quad =
            regionQuad(skeleton.getBones()[slot.data->bone], *slot.attachment, region, {});
        for (const Vec2& p : quad.corners) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    }
    // Still inside out means no corner was seen.
    if (minX > maxX) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

void drawSkeleton(RenderContext& ctx, const DrawState& state, const AffineTransform& skeletonToNode,
                  const Skeleton& skeleton, const SkeletonResource& resource) {
    const AffineTransform toWorld = state.transform.concat(skeletonToNode);
    const Atlas& atlas = resource.getAtlas();
    for (const SkeletonSlot& slot : skeleton.getSlots()) {
        if (!slot.attachment) continue;
        const AtlasRegion& region = *resource.regionOf(*slot.attachment);
        const Texture2D* texture = atlas.getPageTexture(region.page);
        // A page without a texture drops its own slots; the others are still drawn.
        if (!texture) continue;
        const SkeletonQuad quad = regionQuad(skeleton.getBones()[slot.data->bone], *slot.attachment,
                                             region, atlas.getPageSize(region.page));
        const Color4B color = tint(slot, *slot.attachment, state);
        // Tested after rounding, so a faint alpha such as 0.001 x 255 is skipped too.
        if (color.a == 0) continue;
        Vertex corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = {quad.corners[i], color, quad.u[i], quad.v[i]};
        // Slot order is paint order, so quads must not be regrouped by texture or blend.
        ctx.drawQuad(corners, toWorld, texture, slot.data->blend);
    }
}

}  // namespace engine
