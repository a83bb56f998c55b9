// Atlas loading: the text through the file search, the page images through the texture cache.
#include "engine/anim/Atlas.h"

#include "engine/anim/AtlasReader.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Turns an atlas file into regions that can be looked up by name and one texture per page.
// Atlas::load reads and parses the text, builds the Atlas and then has loadPageImages fill its
// texture slots. A page number indexes both data_.pages and textures_, so the two must stay the
// same length and in the same order.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // The slash stays on, so a page name can be appended directly: "ui/hero.atlas" gives "ui/",
    // and a bare "hero.atlas" gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::shared_ptr<Atlas> Atlas::load(const std::string& path, std::string& fault) {
    std::optional<std::string> text = FileUtils::instance().getStringFromFile(path);
    if (!text) {
        fault = path + ": the file is missing or unreadable";
        return nullptr;
    }
    std::optional<AtlasData> data = parseAtlas(*text, path, fault);
    if (!data) return nullptr;
    auto atlas = std::make_shared<Atlas>(std::move(*data));
    atlas->loadPageImages(folderOf(path), path);
    return atlas;
}

// Members are initialised in declaration order, so data_ must stay declared before textures_: the
// page count is read from data_ once `data` has been moved into it.
Atlas::Atlas(AtlasData data) : data_(std::move(data)), textures_(data_.pages.size()) {
    // The first of two regions with one name wins, as in the editors' own readers.
    for (size_t i = 0; i < data_.regions.size(); ++i) byName_.emplace(data_.regions[i].name, i);
}

void Atlas::loadPageImages(const std::string& folder, const std::string& path) {
    for (size_t i = 0; i < data_.pages.size(); ++i) {
        const AtlasPage& page = data_.pages[i];
        Texture2D* texture = TextureCache::instance().addImage(folder + page.name);
        if (!texture) {
            log("%s: page image '%s' could not be loaded; its regions draw nothing", path.c_str(),
                (folder + page.name).c_str());
            continue;
        }
        if (page.linearFilter) {
            texture->setAntiAliasTexParameters();
        } else {
            texture->setAliasTexParameters();
        }
        setPageTexture(static_cast<int>(i), texture);
    }
}

// The pointer leads into data_.regions, so it must not outlive the atlas. An unknown name gives
// null.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &data_.regions[it->second];
}

Texture2D* Atlas::getPageTexture(int page) const {
    if (page < 0 || static_cast<size_t>(page) >= textures_.size()) return nullptr;
    return textures_[page].get();
}

void Atlas::setPageTexture(int page, Texture2D* texture) {
    if (page < 0 || static_cast<size_t>(page) >= textures_.size()) return;
    textures_[page] = texture;
    AtlasPage& info = data_.pages[page];
    // A size given by the file is kept even if the image differs. If either side is zero or less,
    // both are taken from the texture.
    if (texture && (info.width <= 0 || info.height <= 0)) {
        info.width = texture->getPixelsWide();
        info.height = texture->getPixelsHigh();
    }
}

Size Atlas::getPageSize(int page) const {
    if (page < 0 || static_cast<size_t>(page) >= data_.pages.size()) return {};
    const AtlasPage& info = data_.pages[page];
    return {static_cast<float>(info.width), static_cast<float>(info.height)};
}

}  // namespace engine
