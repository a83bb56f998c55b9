// A small resource tree for the asset checker's tests, written into a fresh folder: a layout
// with a picture and a button, a skeleton with its atlas and page, a particle system, two
// tables and a list of the names the code looks up. As written it has no fault; each test
// breaks one thing.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "support/TempDir.h"
#include "tools/checker/Checker.h"

namespace testing_support {

class CheckerTree {
public:
    CheckerTree();

    void write(const std::string& relative, const std::string& text) const {
        dir_.write(relative, text);
    }
    // A picture of w x h pixels.
    void picture(const std::string& relative, int w = 8, int h = 8) const;
    [[nodiscard]] std::string path(const std::string& relative) const {
        return dir_.file(relative);
    }
    [[nodiscard]] std::vector<std::string> check() const;
    // The checker's exit code and printed lines.
    int run(std::string& printed) const;

private:
    TempDir dir_;
};

// Whether some line holds every piece.
inline bool anyLineHas(const std::vector<std::string>& lines,
                       std::initializer_list<std::string> pieces) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::all_of(pieces.begin(), pieces.end(),
                           [&](const std::string& piece) { return line.find(piece) != line.npos; });
    });
}

}  // namespace testing_support
