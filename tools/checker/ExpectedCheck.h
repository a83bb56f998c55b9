// Every layout, skeleton and file the code looks up (tools/checker/expected.txt) is there, with
// the widgets, nodes, timelines and animations the code asks it for.
#pragma once

#include <string>
#include <vector>

#include "tools/checker/CheckContext.h"
#include "tools/checker/ExpectedNames.h"

namespace snack::checker {

// `listFile` names the list in the faults ("tools/checker/expected.txt line 4").
void checkExpectations(CheckContext& ctx, const std::vector<Expectation>& all,
                       const std::string& listFile);

}  // namespace snack::checker
