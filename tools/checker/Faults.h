// The faults one run of the asset checker found, one line each as it prints them:
//   res/ui/UI_Foo.csb: root.children[2].image: imgs/common/missing.png does not exist
// The same line found twice (a file checked in both search orders, a fault the engine's
// reader and the checker both see) is kept once.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace snack::checker {

class Faults {
public:
    // "FILE: PLACE: FAULT", or "FILE: FAULT" when the fault is about the whole file.
    void add(const std::string& file, const std::string& place, const std::string& fault);
    // A line already in that form (the engine's readers write theirs so).
    void addLine(const std::string& line);

    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    [[nodiscard]] bool empty() const { return lines_.empty(); }

private:
    std::vector<std::string> lines_;
    std::set<std::string> seen_;
};

}  // namespace snack::checker
