// Sprite frames by name, most of them loaded from sprite-sheet property lists.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Loads every frame of the sheet; its texture is the metadata's file (beside the sheet) or
    // the sheet's name with ".png". False, with a log line naming the file and the fault, when
    // the sheet or its texture is missing or broken; then no frame of it is added.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    [[nodiscard]] bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    [[nodiscard]] SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // The frames that came from this sheet.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    // Drops the frames nothing but the cache holds.
    void removeUnusedSpriteFrames();
    [[nodiscard]] size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    bool addSheet(const std::string& plist, const std::string& textureFile, Texture2D* texture);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::vector<std::string>> namesBySheet_;
};

}  // namespace engine
