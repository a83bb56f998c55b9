// Formats log lines and hands them to stderr or to the sink a test installed.
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

// A function-local static, so the sink exists even when another static's constructor logs.
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

std::string formatLine(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // Measuring uses up an argument list, so it works on a copy and leaves args for the real pass.
    const int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (length <= 0) return {};
    std::string line(static_cast<size_t>(length), '\0');
    // The extra byte is the terminator, which lands on the string's own closing null.
    std::vsnprintf(line.data(), line.size() + 1, fmt, args);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string line = formatLine(fmt, args);
    va_end(args);
    if (const LogSink& sink = currentSink()) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "[snack] %s\n", line.c_str());
}

void setLogSink(LogSink sink) {
    currentSink() = std::move(sink);
}

}  // namespace engine
