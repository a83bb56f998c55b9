// The engine's diagnostic log: one line per call on stderr, each prefixed "[snack] ".
// Tests redirect the lines to a sink so they can check what was reported.
#pragma once

#include <functional>
#include <string>

namespace engine {

// printf-style; a trailing newline in the format is dropped so every call is exactly one line.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The sink gets each line without the prefix and without a newline; null restores stderr.
using LogSink = std::function<void(const std::string&)>;
void setLogSink(LogSink sink);

}  // namespace engine
