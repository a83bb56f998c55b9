// The sprite-frame cache: sheets are read whole before any of their frames is added.
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/PropertyList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/detail/SpriteSheetReader.h"

namespace engine {
namespace {

// Loads sprite sheets and hands out their frames by name. Loading reads the property list, then
// finds the texture, and only when both succeed does it register a frame under its name and its
// aliases. Two maps work together: one holds the frames by name, the other remembers which names
// each sheet brought, so that a sheet can be removed as a whole.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The dot must come after the last slash to start an extension: "ui/icons.plist" gives
// "ui/icons.png", while "ui.v2/icons" keeps its folder name and gives "ui.v2/icons.png".
std::string withPngExtension(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + ".png";
}

// Loading, asking and removing all go through this key, so different spellings that resolve to the
// same full path mean the same sheet. A name the file search cannot find stands for itself.
std::string sheetKey(const std::string& plist) {
    const std::string path = FileUtils::instance().fullPathForFilename(plist);
    return path.empty() ? plist : path;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Allocated once and never deleted, so the frames it holds are not released by static
    // destruction at exit.
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSheet(plist, {}, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    return addSheet(plist, textureFile, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    // A null texture must stop here, because addSheet takes null as the request to find the
    // texture itself.
    if (!texture) return false;
    return addSheet(plist, {}, texture);
}

// The sheet's picture: the one asked for, else the metadata's file beside the sheet, else the
// sheet's own name with ".png".
Texture2D* sheetTexture(const std::string& plist, const std::string& textureFile,
                        const detail::SheetData& sheet) {
    const std::string file = !textureFile.empty()         ? textureFile
                             : !sheet.textureFile.empty() ? folderOf(plist) + sheet.textureFile
                                                          : withPngExtension(plist);
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (!texture) {
        log("SpriteFrameCache: '%s': cannot load its texture '%s'", plist.c_str(), file.c_str());
    }
    return texture;
}

bool SpriteFrameCache::addSheet(const std::string& plist, const std::string& textureFile,
                                Texture2D* texture) {
    std::string fault;
    const std::optional<PlistValue> root = loadPropertyList(plist, fault);
    // The reader runs only on a list that loaded; either step leaves its reason in the same string
    // for the log line below.
    const std::optional<detail::SheetData> sheet =
        root ? detail::readSpriteSheet(*root, fault) : std::nullopt;
    if (!sheet) {
        log("SpriteFrameCache: '%s': %s", plist.c_str(), fault.c_str());
        return false;
    }
    if (!texture) texture = sheetTexture(plist, textureFile, *sheet);
    if (!texture) return false;
    // Creates the entry even when the sheet has no frames, so such a sheet still counts as loaded.
    // Loading a sheet again appends its names a second time, which is harmless: erasing a name
    // that is already gone does nothing.
    std::vector<std::string>& names = namesBySheet_[sheetKey(plist)];
    for (const detail::SheetFrame& f : sheet->frames) {
        SpriteFrame* frame =
            SpriteFrame::createWithTexture(texture, f.rect, f.rotated, f.offset, f.originalSize);
        names.push_back(f.name);
        names.insert(names.end(), f.aliases.begin(), f.aliases.end());
        addSpriteFrame(frame, f.name);
        // An alias shares the frame object of the main name instead of getting a copy.
        for (const std::string& alias : f.aliases) addSpriteFrame(frame, alias);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return namesBySheet_.count(sheetKey(plist)) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // A name already in use is taken over by the new frame, and the map gives up its reference to
    // the old one.
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = namesBySheet_.find(sheetKey(plist));
    if (it == namesBySheet_.end()) return;
    for (const std::string& name : it->second) frames_.erase(name);
    // Must follow the loop, which walks the name list this entry owns.
    namesBySheet_.erase(it);
}

// Both maps go together, so no sheet is reported as loaded once its frames are gone.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    namesBySheet_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::erase_if(frames_,
                  [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine
