// The asset checker: every layout, skeleton, atlas, property list and table under res/ and
// res_cn/ reads with the engine's own readers, everything they name is there, and so is every
// name the code looks up (tools/checker/expected.txt). docs/tools.md describes it.
#pragma once

#include <ostream>
#include <string>

#include "tools/checker/Faults.h"

namespace snack::checker {

struct CheckerOptions {
    std::string root;      // the folder holding res/ and res_cn/
    std::string expected;  // the list of names the code looks up; none when empty
    bool verbose = false;  // echo the engine's log lines to stderr
};

[[nodiscard]] Faults runChecks(const CheckerOptions& options);

// snack_asset_check RES_ROOT [--expected FILE] [--verbose]: prints each fault on `out` and
// returns 1 when there is any, 0 when there is none, 2 for a bad command line.
int checkerMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace snack::checker
