// The shared skeleton cache.
#include "engine/anim/SkeletonCache.h"

namespace engine {

// Returns a loaded skeleton from one process-wide map and reads the files only on a miss. The map
// and its callers share ownership, so erasing an entry does not free a skeleton that is still held
// elsewhere.
SkeletonCache& SkeletonCache::instance() {
    // Never destroyed: textures released during static destruction would outlive the renderer.
    static auto* cache = new SkeletonCache();
    return *cache;
}

std::shared_ptr<const SkeletonResource> SkeletonCache::get(const std::string& jsonPath,
                                                           const std::string& atlasPath,
                                                           float scale, std::string& fault) {
    const auto key = std::make_tuple(jsonPath, atlasPath, scale);
    auto it = entries_.find(key);
    // On a hit `fault` stays as the caller passed it.
    if (it != entries_.end()) return it->second;
    std::shared_ptr<const SkeletonResource> loaded =
        SkeletonResource::load(jsonPath, atlasPath, scale, fault);
    if (loaded) entries_.emplace(key, loaded);
    return loaded;
}

void SkeletonCache::remove(const std::string& jsonPath) {
    // Only the JSON path is compared, so its entries for every atlas and scale go together.
    std::erase_if(entries_,
                  [&jsonPath](const auto& entry) { return std::get<0>(entry.first) == jsonPath; });
}

}  // namespace engine
