// Collects the engine's log lines for the life of one test.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    // Whether some line holds every one of the given pieces.
    [[nodiscard]] bool has(std::initializer_list<std::string> pieces) const {
        for (const std::string& line : lines_) {
            bool all = true;
            for (const std::string& piece : pieces) all = all && line.find(piece) != line.npos;
            if (all) return true;
        }
        return false;
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace testing_support
