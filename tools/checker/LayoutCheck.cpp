// Building a layout with the engine's reader and taking its fault lines.
#include "tools/checker/LayoutCheck.h"

#include "engine/anim/LayoutReader.h"
#include "tools/checker/LogTap.h"

namespace snack::checker {

namespace {
// The reader logs "LayoutReader: FILE: PLACE: FAULT"; lines about embedded files are left to
// the check of those files.
bool takeReaderFaults(CheckContext& ctx, const LogTap& tap, const std::string& fullPath) {
    const std::string head = "LayoutReader: " + fullPath + ":";
    bool any = false;
    for (const std::string& line : tap.lines()) {
        if (line.rfind(head, 0) != 0) continue;
        ctx.engineFault(line.substr(std::string("LayoutReader: ").size()));
        any = true;
    }
    return any;
}
}  // namespace

void checkLayout(CheckContext& ctx, const ResourceFile& file) {
    const std::string fullPath = ctx.absolute(file.path);
    {
        LogTap tap;
        engine::RefPtr<engine::Node> root(engine::LayoutReader::createNode(fullPath));
        const bool reported = takeReaderFaults(ctx, tap, fullPath);
        if (!root && !reported) ctx.fault(file.path, "", "the layout reader cannot build it");
    }
    checkLayoutReferences(ctx, fullPath);
}

}  // namespace snack::checker
