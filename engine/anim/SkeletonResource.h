// Everything needed to show a skeleton, loaded once per (JSON, atlas, scale) and shared: the
// skeleton data, its atlas, and the atlas region of each attachment.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Atlas.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

class SkeletonResource {
public:
    // Null, with the file, the place and the fault in `fault`, when either file is missing or
    // broken, or an attachment names a region the atlas does not have.
    [[nodiscard]] static std::shared_ptr<SkeletonResource> load(const std::string& jsonPath,
                                                                const std::string& atlasPath,
                                                                float scale, std::string& fault);
    // From parts made elsewhere (tests, generated skeletons); same checks as load().
    [[nodiscard]] static std::shared_ptr<SkeletonResource> assemble(
        std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas,
        const std::string& atlasName, std::string& fault);

    [[nodiscard]] const std::shared_ptr<const SkeletonData>& getData() const { return data_; }
    [[nodiscard]] const Atlas& getAtlas() const { return *atlas_; }
    [[nodiscard]] const AtlasRegion* regionOf(const RegionAttachment& attachment) const {
        return regions_[attachment.index];
    }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Atlas> atlas_;
    std::vector<const AtlasRegion*> regions_;
};

}  // namespace engine
