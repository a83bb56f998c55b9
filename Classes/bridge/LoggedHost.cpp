#include "bridge/LoggedHost.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "Entity/ItemList.h"
#include "bridge/QuillSDK.h"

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

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

// What a call made for an ad position passed the host: the position's placement name, or for
// hideAD its kind. Empty when the table has no such position.
std::optional<std::string> adArgument(const std::string& gameName, const std::string& argument) {
    if (gameName != "showAD" && gameName != "hideAD" && gameName != "getIsShowInspiration")
        return argument;
    const std::optional<int> position = wholeNumber(argument);
    if (!position) return argument;
    const AdItem* ad = QuillSDK::instance()->adAt(*position);
    if (!ad) return std::nullopt;
    return gameName == "hideAD" ? std::to_string(ad->type) : ad->posId;
}
}  // namespace

bool LoggedHost::takeCalled(const std::string& method, const std::string& argument) {
    const auto alias = gameNames().find(method);
    const std::vector<std::string> methods =
        alias == gameNames().end() ? std::vector<std::string>{method} : alias->second;
    const std::optional<std::string> passed =
        argument.empty() ? std::optional<std::string>() : adArgument(method, argument);
    if (!argument.empty() && !passed) return false;  // no such ad position
    const auto matches = [&](const Call& call) {
        const bool named = std::find(methods.begin(), methods.end(), call.method) != methods.end();
        return named && (!passed || call.argument == *passed);
    };
    return std::erase_if(calls_, matches) > 0;
}

}  // namespace snack
