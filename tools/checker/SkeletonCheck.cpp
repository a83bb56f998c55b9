// Loading skeletons with their atlases, and checking atlas pages against their pictures.
#include "tools/checker/SkeletonCheck.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/anim/AtlasReader.h"
#include "tools/checker/LogTap.h"

namespace snack::checker {

namespace {
// Checks atlases and skeletons by loading them with the engine's readers. checkAtlas() parses the
// text and takes the pages one by one: checkPage() compares the page with its picture, then
// checkRegions() tests the regions on that page. checkSkeleton() wants the atlas beside the JSON
// and then tries loadSkeleton(), which is also open to other checks. Faults from the readers are
// passed on as whole lines through engineFault().
std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Every region must lie on its page: a region off the picture draws what is not there.
void checkRegions(CheckContext& ctx, const std::string& atlas, const engine::AtlasData& data,
                  int page, std::pair<int, int> picture) {
    for (const engine::AtlasRegion& r : data.regions) {
        if (r.page != page) continue;
        // Width and height are those of the upright region, so a rotated one swaps them on the
        // page. A rotated 20x60 region at x = 50 ends at 50 + 60 = 110, off a page 100 wide,
        // though 50 + 20 would fit.
        const int w = r.rotated ? r.height : r.width, h = r.rotated ? r.width : r.height;
        if (r.x >= 0 && r.y >= 0 && r.x + w <= picture.first && r.y + h <= picture.second) continue;
        ctx.fault(atlas, "region '" + r.name + "'",
                  "lies outside its page " + data.pages[page].name + " (" +
                      sizeText(picture.first, picture.second) + ")");
    }
}

void checkPage(CheckContext& ctx, const std::string& atlas, const engine::AtlasData& data,
               int index) {
    const engine::AtlasPage& page = data.pages[index];
    // Page names are relative to the atlas's own folder, not to the search paths.
    const std::string picture =
        (std::filesystem::path(atlas).parent_path() / page.name).lexically_normal().string();
    const std::string place = "page '" + page.name + "'";
    if (const std::string fault = ctx.imageFault(picture); !fault.empty()) {
        ctx.fault(atlas, place, fault);
        return;
    }
    // Dereferenced without a test, so it relies on imageFault() having let this picture through
    // above.
    const std::pair<int, int> size = *ctx.pictureSize(picture);
    // A page width of 0 or less skips the comparison.
    if (page.width > 0 && (page.width != size.first || page.height != size.second)) {
        ctx.fault(atlas, place,
                  "the atlas says " + sizeText(page.width, page.height) + " but the picture is " +
                      sizeText(size.first, size.second));
    }
    // Still runs after a size mismatch, and measures against the real picture, not the size the
    // atlas gives.
    checkRegions(ctx, atlas, data, index, size);
}
}  // namespace

void checkAtlas(CheckContext& ctx, const ResourceFile& file) {
    const std::string fullPath = ctx.absolute(file.path);
    std::string fault;
    const std::optional<engine::AtlasData> data =
        engine::parseAtlas(readWhole(fullPath), fullPath, fault);
    if (!data) {
        ctx.engineFault(fault);
        return;
    }
    for (int page = 0; page < static_cast<int>(data->pages.size()); ++page) {
        checkPage(ctx, fullPath, *data, page);
    }
}

std::shared_ptr<engine::SkeletonResource> loadSkeleton(const std::string& json,
                                                       const std::string& atlas,
                                                       std::string& fault) {
    // Swallows what the loader logs; the caller learns the reason from `fault` alone.
    LogTap quiet;
    return engine::SkeletonResource::load(json, atlas, 1.0f, fault);
}

void checkSkeleton(CheckContext& ctx, const ResourceFile& file) {
    const std::string atlas = withExtension(file.path, ".atlas");
    // Tested ahead of loading so that the fault names the absent atlas.
    if (!std::filesystem::is_regular_file(ctx.absolute(atlas))) {
        ctx.fault(file.path, "", atlas + " does not exist (a skeleton's atlas lies beside it)");
        return;
    }
    std::string fault;
    // Only success counts here; the loaded skeleton is dropped at once.
    if (!loadSkeleton(ctx.absolute(file.path), ctx.absolute(atlas), fault)) {
        ctx.engineFault(fault);
    }
}

}  // namespace snack::checker
