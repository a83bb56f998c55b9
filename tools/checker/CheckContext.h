// The resource tree being checked: the folder that holds res/ and res_cn/, the search order
// names are found in (the engine's own file search), the faults found so far, and a memory of
// the pictures already opened.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/checker/Faults.h"
#include "tools/checker/SheetIndex.h"

namespace snack::checker {

class CheckContext {
public:
    // `root` is made absolute; the engine's file search is pointed at it.
    CheckContext(const std::string& root, Faults& faults);

    // The top folder whose files are checked now: "res" finds names in res/ only, "res_cn"
    // finds them in res_cn/ first, then in res/, as a Chinese device does.
    void useFolder(const std::string& top);
    [[nodiscard]] const std::string& folder() const { return folder_; }
    [[nodiscard]] const std::string& root() const { return root_; }
    [[nodiscard]] std::string absolute(const std::string& relative) const;
    // The text with every "<root>/" taken out, so paths read "res/ui/UI_Foo.csb".
    [[nodiscard]] std::string relative(std::string text) const;
    // The file the game would open for the name; "" when there is none.
    [[nodiscard]] std::string find(const std::string& name) const;

    // Each is empty when the name is fine, else the fault to report.
    [[nodiscard]] std::string fileFault(const std::string& name) const;
    // Found, and a picture the engine can decode.
    [[nodiscard]] std::string imageFault(const std::string& name);
    // Width and height in pixels of the picture; none when it is missing or cannot be decoded.
    [[nodiscard]] std::optional<std::pair<int, int>> pictureSize(const std::string& name);
    // Found as given or under fonts/, as the text widgets look for it.
    [[nodiscard]] std::string fontFault(const std::string& name) const;

    // `file` may be absolute; it is shown relative to the root.
    void fault(const std::string& file, const std::string& place, const std::string& message);
    // A fault line of an engine reader, which names the file as it was given.
    void engineFault(const std::string& line);
    [[nodiscard]] Faults& faults() { return faults_; }
    [[nodiscard]] SheetIndex& sheets() { return sheets_; }

private:
    std::string root_;
    std::string folder_ = "res";
    Faults& faults_;
    SheetIndex sheets_;
    std::map<std::string, std::optional<std::pair<int, int>>> pictures_;  // by full path
};

}  // namespace snack::checker
