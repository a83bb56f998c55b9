// One run of the checker: res/ in its own search order, then res_cn/ in a Chinese device's.
#include "tools/checker/Checker.h"

#include <filesystem>

#include "tools/checker/CheckContext.h"
#include "tools/checker/ExpectedCheck.h"
#include "tools/checker/LayoutCheck.h"
#include "tools/checker/LogTap.h"
#include "tools/checker/PlistCheck.h"
#include "tools/checker/RenderSession.h"
#include "tools/checker/SkeletonCheck.h"
#include "tools/checker/TableCheck.h"

namespace snack::checker {

namespace {
// Runs the whole check and gathers the faults in one list. runChecks() reads the expected names,
// indexes the sheets of both folders, then makes one pass over res and one over res_cn, in the
// order of this array. In a pass, checkFile() hands a file to the check for its kind, and the
// expected names are looked up last. The passes share one context, whose search order is set at
// the start of each.
const char* const kFolders[] = {"res", "res_cn"};

void checkFile(CheckContext& ctx, const ResourceFile& file) {
    switch (file.kind) {
        case FileKind::LAYOUT:
            return checkLayout(ctx, file);
        case FileKind::SKELETON:
            return checkSkeleton(ctx, file);
        case FileKind::ATLAS:
            return checkAtlas(ctx, file);
        case FileKind::PLIST:
            return checkPlist(ctx, file);
        case FileKind::TABLE:
            return checkTable(ctx, file);
        case FileKind::OTHER:
            return;
    }
}

// Frames named without their sheet may come from any sheet of either folder.
void indexSheets(CheckContext& ctx) {
    for (const char* folder : kFolders) {
        for (const ResourceFile& file : listResources(ctx.root(), folder)) {
            if (file.kind == FileKind::PLIST) (void)ctx.sheets().framesOf(ctx.absolute(file.path));
        }
    }
}

void checkFolder(CheckContext& ctx, const std::string& folder,
                 const std::vector<Expectation>& expected, const std::string& listFile) {
    ctx.useFolder(folder);
    // The same name can open a different file in the other pass, so loaded resources are dropped
    // before and after.
    forgetLoadedResources();
    for (const ResourceFile& file : listResources(ctx.root(), folder)) checkFile(ctx, file);
    checkExpectations(ctx, expected, listFile);
    forgetLoadedResources();
}
}  // namespace

Faults runChecks(const CheckerOptions& options) {
    Faults faults;
    LogTap::install(options.verbose);
    {
        // The inner block destroys the context, then the session, before the log tap is
        // uninstalled.
        RenderSession session;
        CheckContext ctx(options.root, faults);
        std::vector<Expectation> expected;
        if (!options.expected.empty()) expected = readExpectations(options.expected, faults);
        // Neither this fault nor a missing res/ below ends the run; what is there is still
        // checked.
        if (!session.ok()) faults.add(options.root, "", "no software renderer to build layouts");
        if (!std::filesystem::is_directory(ctx.absolute("res"))) {
            faults.add(options.root, "", "there is no res/ folder here");
        }
        indexSheets(ctx);
        for (const char* folder : kFolders) {
            // A missing res_cn is no fault; its pass is skipped.
            if (std::filesystem::is_directory(ctx.absolute(folder))) {
                checkFolder(ctx, folder, expected, options.expected);
            }
        }
    }
    LogTap::uninstall();
    return faults;
}

}  // namespace snack::checker
