// Looking up the code's names in the layouts and skeletons the game would open.
#include "tools/checker/ExpectedCheck.h"

#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/Timeline.h"
#include "engine/ui/Widget.h"
#include "tools/checker/LogTap.h"
#include "tools/checker/ResourceTree.h"
#include "tools/checker/SkeletonCheck.h"

namespace snack::checker {

namespace {
using engine::ui::Widget;

// Looks up the names of the expected list in the files the engine finds for them.
// checkExpectations() makes one Lookup per entry and picks layout(), skeleton() or file() by its
// kind. The first two call exists() before they load anything, then report absent names. A fault
// about a name goes to the opened file through aboutFile(), one about the file itself to the list
// through aboutList(). A Lookup holds only references, so the context, entry and list name must
// outlive it.
struct Lookup {
    CheckContext& ctx;
    const Expectation& wanted;
    const std::string& listFile;

    [[nodiscard]] std::string why() const {
        return "the code looks it up (" + listFile + " line " + std::to_string(wanted.line) + ")";
    }
    void aboutList(const std::string& fault) const {
        ctx.fault(listFile, "line " + std::to_string(wanted.line), fault);
    }
    void aboutFile(const std::string& place, const std::string& fault) const {
        // Uses the found path, so in the res_cn pass the fault names the res_cn file when there is
        // one. Call this only after exists() has passed, as find() gives "" for a missing file.
        ctx.fault(ctx.find(wanted.path), place, fault + ", " + why());
    }
    [[nodiscard]] bool exists() const {
        const std::string fault = ctx.fileFault(wanted.path);
        // Reports the fault itself, so callers just return. An example is "layout ui/UI_Gone.csb
        // does not exist".
        if (!fault.empty()) aboutList(wanted.kind + " " + fault);
        return fault.empty();
    }
    void node(engine::Node* root, const std::string& group, const std::string& name) const;
    void layout() const;
    void skeleton(const std::string& atlas) const;
    void file() const;
};

void Lookup::node(engine::Node* root, const std::string& group, const std::string& name) const {
    engine::Node* found = Widget::seekNodeByName(root, name);
    if (!found) {
        aboutFile((group == "widgets" ? "widget '" : "node '") + name + "'", "missing");
    } else if (group == "widgets" && !dynamic_cast<Widget*>(found)) {
        // The name is there, but on a plain node; under the nodes group it would pass.
        aboutFile("widget '" + name + "'",
                  std::string("is a ") + found->typeName() + ", not a widget the code can find");
    }
}

void Lookup::layout() const {
    if (!exists()) return;
    LogTap quiet;
    engine::RefPtr<engine::Node> root(engine::LayoutReader::createNode(wanted.path));
    engine::RefPtr<engine::ActionTimeline> timeline(
        engine::LayoutReader::createTimeline(wanted.path));
    if (!root || !timeline) return;  // the layout's own check says why
    for (const auto& [group, name] : wanted.names) {
        // The list reader lets only three groups through for a layout, so what is not timelines is
        // widgets or nodes.
        if (group != "timelines") {
            node(root.get(), group, name);
        } else if (!timeline->isAnimationInfoExists(name)) {
            aboutFile("timeline '" + name + "'", "missing");
        }
    }
}

void Lookup::skeleton(const std::string& atlas) const {
    if (!exists()) return;
    std::string fault;
    const auto resource = loadSkeleton(wanted.path, atlas, fault);
    if (!resource) {
        aboutList(wanted.kind + " " + wanted.path + " does not load: " + ctx.relative(fault));
        return;
    }
    // A skeleton or armature line has animations as its only group, so the group word is not
    // looked at.
    for (const auto& entry : wanted.names) {
        if (!resource->getData()->findAnimation(entry.second)) {
            aboutFile("animation '" + entry.second + "'", "missing");
        }
    }
}

void Lookup::file() const {
    const std::string& path = wanted.path;
    // A picture must also decode; other files need only exist.
    const bool picture =
        path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".jpeg");
    const std::string fault = picture ? ctx.imageFault(wanted.path) : ctx.fileFault(wanted.path);
    if (!fault.empty()) aboutList(fault);
}
}  // namespace

void checkExpectations(CheckContext& ctx, const std::vector<Expectation>& all,
                       const std::string& listFile) {
    for (const Expectation& wanted : all) {
        const Lookup lookup{ctx, wanted, listFile};
        if (wanted.kind == "layout") {
            lookup.layout();
        } else if (wanted.kind == "skeleton") {
            lookup.skeleton(withExtension(wanted.path, ".atlas"));
        } else if (wanted.kind == "armature") {
            lookup.skeleton(engine::ArmatureDataManager::atlasPathOf(wanted.path));
        } else {
            // Only "file" is left, as the list reader rejects unknown kinds.
            lookup.file();
        }
    }
}

}  // namespace snack::checker
