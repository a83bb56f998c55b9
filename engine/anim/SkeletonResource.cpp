// Loading a skeleton with its atlas, and tying each attachment to its region.
#include "engine/anim/SkeletonResource.h"

#include "engine/anim/SkeletonJson.h"

namespace engine {

// Reads the skeleton, then the atlas, and stops at the first fault with null. assemble then
// resolves attachment paths to atlas regions once, so that drawing needs just an index lookup.
std::shared_ptr<SkeletonResource> SkeletonResource::load(const std::string& jsonPath,
                                                         const std::string& atlasPath, float scale,
                                                         std::string& fault) {
    std::shared_ptr<SkeletonData> data = loadSkeletonJson(jsonPath, scale, fault);
    if (!data) return nullptr;
    std::shared_ptr<Atlas> atlas = Atlas::load(atlasPath, fault);
    if (!atlas) return nullptr;
    return assemble(std::move(data), std::move(atlas), atlasPath, fault);
}

std::shared_ptr<SkeletonResource> SkeletonResource::assemble(
    std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas,
    const std::string& atlasName, std::string& fault) {
    auto resource = std::make_shared<SkeletonResource>();
    // Walks the attachments in stored order, because regionOf uses attachment.index as the
    // position in regions_.
    for (const RegionAttachment& attachment : data->attachments) {
        const AtlasRegion* region = atlas->findRegion(attachment.path);
        if (!region) {
            fault = data->file + ": slot '" + data->slots[attachment.slot].name +
                    "', attachment '" + attachment.name + "': region '" + attachment.path +
                    "' is not in " + atlasName;
            return nullptr;
        }
        // Points into the atlas, which the resource holds on to for as long as it holds these
        // pointers.
        resource->regions_.push_back(region);
    }
    // Moved out last, since the loop and its fault text still read both.
    resource->data_ = std::move(data);
    resource->atlas_ = std::move(atlas);
    return resource;
}

}  // namespace engine
