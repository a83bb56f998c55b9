// Skeletons loaded once per (JSON file, atlas file, scale): every customer of one kind, say,
// shares its data and textures.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/anim/SkeletonResource.h"

namespace engine {

class SkeletonCache {
public:
    static SkeletonCache& instance();

    // Null, with the fault, when the files are broken (a failure is not remembered, so a fixed
    // file loads next time).
    [[nodiscard]] std::shared_ptr<const SkeletonResource> get(const std::string& jsonPath,
                                                              const std::string& atlasPath,
                                                              float scale, std::string& fault);
    // Forgets every entry read from that JSON file; nodes showing it keep their copy.
    void remove(const std::string& jsonPath);
    void clear() { entries_.clear(); }

private:
    SkeletonCache() = default;
    std::map<std::tuple<std::string, std::string, float>, std::shared_ptr<const SkeletonResource>>
        entries_;
};

}  // namespace engine
