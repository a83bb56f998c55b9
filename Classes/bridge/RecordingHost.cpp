// The recording host: every call lands in calls_, queries answer from the script.
#include "bridge/RecordingHost.h"

#include <algorithm>

namespace snack {

// checked_ is the index of the first call not yet taken. With five calls and a mark of 3, the last
// two are copied and the mark moves to 5. The offset stays valid because calls_ only grows.
std::vector<HostCall> RecordingHost::takeNewCalls() {
    std::vector<HostCall> fresh(calls_.begin() + static_cast<std::ptrdiff_t>(checked_),
                                calls_.end());
    checked_ = calls_.size();
    return fresh;
}

// Uses up all new calls, not just the matching ones, so a second check for another method sees
// only what came after this one.
bool RecordingHost::checkCalled(const std::string& method) {
    auto fresh = takeNewCalls();
    return std::any_of(fresh.begin(), fresh.end(),
                       [&](const HostCall& call) { return call.method == method; });
}

bool RecordingHost::isHaveInspiration(const std::string& posId) {
    // Queries are recorded too, so a check can find them.
    record("isHaveInspiration", posId);
    return boolAnswer("isHaveInspiration");
}

std::string RecordingHost::getCaptureImgPath() {
    record("getCaptureImgPath");
    auto found = texts_.find("getCaptureImgPath");
    return found == texts_.end() ? std::string() : found->second;
}

void RecordingHost::flushCameraEnviroment(const std::string& path) {
    record("flushCameraEnviroment", path);
}

bool RecordingHost::isShowRateEntery() {
    record("isShowRateEntery");
    return boolAnswer("isShowRateEntery");
}

bool RecordingHost::isShowAbout() {
    record("isShowAbout");
    return boolAnswer("isShowAbout");
}

void RecordingHost::record(const char* method, std::string argument) {
    calls_.push_back({method, std::move(argument)});
}

// Reads only the bool answers; a text scripted under the same name has no effect here.
bool RecordingHost::boolAnswer(const std::string& method) const {
    auto found = bools_.find(method);
    return found != bools_.end() && found->second;
}

}  // namespace snack
