// A texture atlas ready to draw from: the regions of an atlas file and the textures of its
// pages. Skeletons and armatures share one per file.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AtlasData.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Atlas {
public:
    // Reads the atlas file through the search paths and loads each page's image from the
    // atlas file's folder. Null, with the file, the place and the fault in `fault`, when the
    // file is missing or broken. A page image that cannot be loaded is only logged: its
    // regions are still known (poses and bounds work) but draw nothing.
    [[nodiscard]] static std::shared_ptr<Atlas> load(const std::string& path, std::string& fault);

    explicit Atlas(AtlasData data);

    [[nodiscard]] const AtlasRegion* findRegion(const std::string& name) const;
    [[nodiscard]] const AtlasData& getData() const { return data_; }
    [[nodiscard]] Texture2D* getPageTexture(int page) const;
    // Pages given in code (tests, generated atlases); also takes the page's size when the
    // file did not give one.
    void setPageTexture(int page, Texture2D* texture);
    // The page's size in pixels: as the file says, else the texture's.
    [[nodiscard]] Size getPageSize(int page) const;

private:
    void loadPageImages(const std::string& folder, const std::string& path);

    AtlasData data_;
    std::vector<RefPtr<Texture2D>> textures_;
    std::unordered_map<std::string, size_t> byName_;
};

}  // namespace engine
