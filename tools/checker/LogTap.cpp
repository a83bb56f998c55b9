// The engine log sink of the checker: lines go to the innermost tap.
#include "tools/checker/LogTap.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace snack::checker {

namespace {
LogTap* innermost = nullptr;
}  // namespace

void LogTap::install(bool verbose) {
    engine::setLogSink([verbose](const std::string& line) {
        if (verbose) std::fprintf(stderr, "[engine] %s\n", line.c_str());
        if (innermost) innermost->lines_.push_back(line);
    });
}

void LogTap::uninstall() {
    engine::setLogSink(nullptr);
}

LogTap::LogTap() : outer_(innermost) {
    innermost = this;
}

LogTap::~LogTap() {
    innermost = outer_;
}

}  // namespace snack::checker
