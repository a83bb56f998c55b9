// Building, posing and drawing one layout.
#include "tools/previewer/Preview.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/LayoutReader.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "tools/previewer/PreviewOptions.h"
#include "tools/previewer/PreviewTarget.h"
#include "tools/previewer/WidgetOverlay.h"

namespace snack::previewer {

namespace {
constexpr int kOverlayZ = 100000;

void useResources(const PreviewOptions& options) {
    engine::FileUtils& files = engine::FileUtils::instance();
    // The engine reads a found file by its path again, so the root must not be relative.
    files.setResourceRoot(std::filesystem::absolute(options.root).lexically_normal().string());
    if (options.chinese) {
        files.setSearchPaths({"res_cn", "res"});
    } else {
        files.setSearchPaths({"res"});
    }
}

// A piece placed by code (a root at the origin smaller than the picture: a snack, a bubble, a
// guide hand) is moved so that its box sits in the middle of the picture.
void placeRoot(engine::Node& root, const PreviewOptions& options) {
    const engine::Size size = root.getContentSize();
    const bool small = size.width < options.width && size.height < options.height;
    if (!small || root.getPosition().x != 0 || root.getPosition().y != 0) return;
    const engine::Rect box = root.getBoundingBox();
    root.setPosition(options.width / 2.0f - (box.origin.x + box.size.width / 2),
                     options.height / 2.0f - (box.origin.y + box.size.height / 2));
}

void pose(engine::Node& root, const PreviewOptions& options) {
    if (!options.frame) return;
    engine::ActionTimeline* timeline = engine::LayoutReader::createTimeline(options.layout);
    if (!timeline) return;
    root.runAction(timeline);
    timeline->gotoFrameAndPause(*options.frame);
}

int preview(const PreviewOptions& options, std::ostream& out, std::ostream& err) {
    PreviewTarget target(options.width, options.height);
    if (!target.ok()) {
        err << "no software renderer\n";
        return 1;
    }
    engine::RefPtr<engine::Scene> scene(engine::Scene::create());
    engine::Node* root = engine::LayoutReader::createNode(options.layout);
    if (!root) {
        err << options.layout << ": cannot be built\n";
        return 1;
    }
    placeRoot(*root, options);
    scene->addChild(root);
    engine::Director::instance().runWithScene(scene.get());
    engine::Director::instance().mainLoop(0);  // the scene enters, as it would in the game
    pose(*root, options);
    if (!options.plain) scene->addChild(makeOverlay(root), kOverlayZ);
    if (options.list) out << describeTree(root);
    if (!target.drawAndSave(scene.get(), options.output)) return 1;
    return 0;
}
}  // namespace

int previewMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            out << kPreviewUsage;
            return 0;
        }
    }
    std::string fault;
    const std::optional<PreviewOptions> options =
        parsePreviewOptions(std::vector<std::string>(argv + 1, argv + argc), fault);
    if (!options) {
        err << fault << "\n" << kPreviewUsage;
        return 2;
    }
    useResources(*options);
    engine::setLogSink([&err](const std::string& line) { err << line << "\n"; });
    const int code = preview(*options, out, err);
    engine::setLogSink(nullptr);
    return code;
}

}  // namespace snack::previewer
