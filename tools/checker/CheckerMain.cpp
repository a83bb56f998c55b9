// The checker's command line.
#include <string>
#include <vector>

#include "tools/checker/Checker.h"

namespace snack::checker {

namespace {
// Turns the command line into CheckerOptions, runs the checks and gives the result as an exit
// code. checkerMain() sets the default list, answers a help request, and only then calls parse(),
// whose failure ends in the usage text and code 2. Fault lines go to out, their count to err.
constexpr const char* kUsage =
    "usage: snack_asset_check RES_ROOT [--expected FILE] [--verbose] | --help\n"
    "  RES_ROOT  the folder holding res/ and res_cn/ (the build tree)\n"
    "  FILE      the names the code looks up (default: tools/checker/expected.txt)\n";

bool parse(const std::vector<std::string>& args, CheckerOptions& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--verbose") {
            options.verbose = true;
        } else if (args[i] == "--expected" && i + 1 < args.size()) {
            options.expected = args[++i];
        } else if (args[i].rfind("--", 0) == 0 || !options.root.empty()) {
            // Reached by an unknown option, by --expected as the last word, or by a second folder.
            return false;
        } else {
            options.root = args[i];
        }
    }
    return !options.root.empty();
}
}  // namespace

int checkerMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CheckerOptions options;
#ifdef SNACK_CHECKER_EXPECTED
    // Set before parse(), so --expected replaces it. Without the macro the list stays empty and no
    // expected names are looked up.
    options.expected = SNACK_CHECKER_EXPECTED;
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
    }
    if (!parse(args, options)) {
        err << kUsage;
        return 2;
    }
    const Faults faults = runChecks(options);
    for (const std::string& line : faults.lines()) out << line << "\n";
    if (!faults.empty()) err << faults.lines().size() << " fault(s)\n";
    return faults.empty() ? 0 : 1;
}

}  // namespace snack::checker
