#include "bridge/LoggedHost.h"

#include <algorithm>
#include <map>

namespace snack {

namespace {
// The game's names of its host calls (QuillSDK's), by the host methods each one makes.
const std::map<std::string, std::vector<std::string>>& gameNames() {
    static const std::map<std::string, std::vector<std::string>> names = {
        {"showAD", {"showInspiration", "showBanner", "showInterstitial", "showTital"}},
        {"hideAD", {"closeAd"}},
        {"getIsShowInspiration", {"isHaveInspiration"}},
        {"canPlayVideo", {"isHaveInspiration"}},
        {"exitAD", {"ExitAD"}},
        {"shareToEmail", {"sendEmail"}},
        {"flushCapturePicture", {"flushCameraEnviroment"}},
        {"getIsShowRateEntery", {"isShowRateEntery"}},
        {"getIsAbout", {"isShowAbout"}},
    };
    return names;
}
}  // namespace

bool LoggedHost::takeCalled(const std::string& method) {
    const auto alias = gameNames().find(method);
    const std::vector<std::string> methods =
        alias == gameNames().end() ? std::vector<std::string>{method} : alias->second;
    const bool called = std::any_of(calls_.begin(), calls_.end(), [&](const std::string& call) {
        return std::find(methods.begin(), methods.end(), call) != methods.end();
    });
    calls_.clear();
    return called;
}

}  // namespace snack
