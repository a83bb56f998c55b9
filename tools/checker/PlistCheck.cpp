// Sprite sheets and particle systems, told apart by their content.
#include "tools/checker/PlistCheck.h"

#include <filesystem>

#include "engine/anim/ParticleConfig.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "tools/checker/LogTap.h"

namespace snack::checker {

namespace {
// Loads a property list with the engine and sends it on by content: a root with a "frames"
// dictionary goes to checkSheet(), the rest to checkParticle(). A sheet passes through the
// engine's shared frame cache, where its frames stay just long enough to be measured against the
// texture. What the cache logs meanwhile is caught by a LogTap and turned into faults. The
// particle path needs no cache: it reads the configuration and looks for the picture it names.
std::string folderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string() + "/";
}

// As the cache picks it: the metadata's file beside the sheet, else the sheet's name as PNG.
std::string sheetTexture(const engine::PlistValue& root, const std::string& path) {
    if (const engine::PlistValue* meta = root.find("metadata")) {
        for (const char* key : {"realTextureFileName", "textureFileName"}) {
            if (const engine::PlistValue* file = meta->find(key)) {
                return folderOf(path) + file->asString();
            }
        }
    }
    // Without a name in the metadata, "imgs/common.plist" gives "imgs/common.png".
    return withExtension(path, ".png");
}

// Needs a root that passed SheetIndex::isSheet(), as "frames" is used without a null test, and a
// sheet already in the cache, as the rectangles come from there.
void checkFrameBounds(CheckContext& ctx, const std::string& path, const engine::PlistValue& root) {
    for (const auto& entry : root.find("frames")->entries()) {
        const engine::SpriteFrame* frame =
            engine::SpriteFrameCache::instance().getSpriteFrameByName(entry.first);
        if (!frame || !frame->getTexture()) continue;
        const engine::Rect r = frame->getRect();
        // The rectangle keeps the upright size, but a rotated frame covers the sheet with its
        // sides swapped. A rotated 30x50 frame at x = 80 reaches 80 + 50 = 130 and is off a
        // texture 128 wide; unswapped, 110 would pass.
        const float w = frame->isRotated() ? r.size.height : r.size.width;
        const float h = frame->isRotated() ? r.size.width : r.size.height;
        const engine::Size texture = frame->getTexture()->getContentSize();
        if (r.origin.x >= 0 && r.origin.y >= 0 && r.origin.x + w <= texture.width &&
            r.origin.y + h <= texture.height) {
            continue;
        }
        ctx.fault(path, "frames." + entry.first, "lies outside its texture");
    }
}

void checkSheet(CheckContext& ctx, const std::string& path, const engine::PlistValue& root) {
    const std::string texture = sheetTexture(root, path);
    if (const std::string fault = ctx.imageFault(texture); !fault.empty()) {
        ctx.fault(path, "texture", fault);
        return;
    }
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    // Must be open before the cache loads the sheet, or its log lines are missed.
    LogTap tap;
    if (cache.addSpriteFramesWithFile(path)) checkFrameBounds(ctx, path, root);
    const std::string head = "SpriteFrameCache: '" + path + "': ";
    for (const std::string& line : tap.lines()) {
        // The head is cut off because ctx.fault() is given the path separately.
        if (line.rfind(head, 0) == 0) ctx.fault(path, "", line.substr(head.size()));
    }
    // Frames are looked up by name alone, so they are taken out before another sheet with equal
    // names is measured.
    cache.removeSpriteFramesFromFile(path);
}

void checkParticle(CheckContext& ctx, const std::string& path) {
    std::string fault;
    const std::optional<engine::ParticleConfig> config = engine::loadParticleConfig(path, fault);
    if (!config) {
        ctx.engineFault(fault);
        return;
    }
    const std::string& name = config->textureFileName;
    const char* place = "key 'textureFileName'";
    if (name.empty()) {
        if (config->hasEmbeddedImage) {
            ctx.fault(path, place, "missing, and the embedded textureImageData is not read");
        }
        return;
    }
    const std::string beside = folderOf(path) + name;
    // The bare name, which goes through the search paths, is used only when nothing is found
    // beside the file.
    const std::string missing = ctx.imageFault(ctx.find(beside).empty() ? name : beside);
    if (!missing.empty())
        ctx.fault(path, place,
                  missing +
                      " (looked for beside the file, then "
                      "through the search paths)");
}
}  // namespace

void checkPlist(CheckContext& ctx, const ResourceFile& file) {
    const std::string path = ctx.absolute(file.path);
    std::string fault;
    std::optional<engine::PlistValue> root;
    {
        LogTap quiet;
        root = engine::loadPropertyList(path, fault);
    }
    if (!root) {
        ctx.fault(path, "", fault);
    } else if (SheetIndex::isSheet(*root)) {
        checkSheet(ctx, path, *root);
    } else {
        LogTap quiet;
        checkParticle(ctx, path);
    }
}

}  // namespace snack::checker
