// What the engine's readers log while the checker runs. The checker takes their fault lines
// from here instead of letting them go to stderr; outside a tap the lines are dropped (or
// shown with --verbose), so that the checker's own output is only its faults.
#pragma once

#include <string>
#include <vector>

namespace snack::checker {

class LogTap {
public:
    // Routes the engine's log through the innermost open tap; `verbose` also echoes every
    // line to stderr. Undone by uninstall().
    static void install(bool verbose);
    static void uninstall();

    LogTap();
    ~LogTap();
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;

    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    LogTap* outer_ = nullptr;
};

}  // namespace snack::checker
