#include "app/GameAutomation.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "bridge/LoggedHost.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "data/SaveId.h"
#include "engine/core/Director.h"
#include "engine/core/RecentLog.h"
#include "engine/platform/automation/NodeQuery.h"
#include "engine/platform/automation/SaveCommands.h"
#include "engine/platform/automation/ScriptRunner.h"
#include "frame/Form.h"
#include "frame/GameScene.h"
#include "minigames/MiniGTools.h"

namespace snack {

namespace {

using engine::CommandResult;

std::string checkNumber(const std::string& arguments) {
    char* end = nullptr;
    // strtol leaves end at the first character it could not use: \"12\" leaves it on the closing
    // zero and passes, \"12x\" leaves it on the x and is refused. An empty string also ends on the
    // zero, hence its own test.
    std::strtol(arguments.c_str(), &end, 10);
    return (arguments.empty() || *end != '\0') ? "expected a number, got '" + arguments + "'" : "";
}

const Form* topForm(const engine::Node* scene) {
    const Form* top = nullptr;
    for (const auto& child : scene->getChildren()) {
        if (auto* form = dynamic_cast<const Form*>(child.get()); form && form->isVisible()) {
            // With equal z orders the later child wins, as it is drawn over the earlier one.
            if (!top || form->getLocalZOrder() >= top->getLocalZOrder()) top = form;
        }
    }
    return top;
}

// The windows of the visible forms of the scene, back to front.
std::vector<int> visibleWindows(engine::Node* scene) {
    std::vector<int> windows;
    engine::forEachVisibleInDrawOrder(scene, [&windows](engine::Node* node) {
        if (auto* form = dynamic_cast<const Form*>(node)) windows.push_back(form->getWindowID());
    });
    return windows;
}

// The window shown is the content form (on a scene of its own, the form at the back); a pop-up
// open in front of it (the order list over the hall, the unlock screen over the list, the daily
// gift over the title) is a window shown as well.
CommandResult expectWindow(const std::string& arguments) {
    const int wanted = std::atoi(arguments.c_str());
    const int shown = shownWindow();
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    const std::vector<int> forms = scene ? visibleWindows(scene) : std::vector<int>{};
    if (wanted == shown || std::find(forms.begin(), forms.end(), wanted) != forms.end())
        return CommandResult::success();
    const bool cafe = dynamic_cast<GameScene*>(scene) != nullptr;
    const int content = cafe || forms.empty() ? shown : forms.front();
    std::string inFront;
    for (size_t i = 0; i < forms.size(); ++i) {
        // The café's own layers (the guide, the menu bar) and the content are no pop-ups.
        const bool layer = forms[i] == WINDOW_ID_GUIDE || forms[i] == WINDOW_ID_NAV_MENU;
        if (forms[i] == content || layer) continue;
        inFront += (inFront.empty() ? "" : " ") + std::to_string(forms[i]);
    }
    return CommandResult::failure("window " + std::to_string(content) +
                                  (inFront.empty() ? "" : ", with " + inFront + " in front"));
}

// The sounds heard and not yet checked for: a check of an id takes that id's plays away, so the
// next check of it needs it played again, while the other ids wait for their own checks.
std::vector<int>& soundsHeard() {
    static std::vector<int> heard;
    std::vector<int> fresh = SoundManage::instance()->takePlayedSounds();
    for (int music : SoundManage::instance()->takePlayedMusic()) fresh.push_back(music);
    // In the mini-games the numbers are those of their own sound table.
    for (int value : MiniGTools::getInstance()->takePlayedValues()) fresh.push_back(value);
    for (int id : fresh) engine::appendRecent(heard, id);
    return heard;
}

CommandResult expectSound(const std::string& arguments) {
    const int wanted = std::atoi(arguments.c_str());
    std::vector<int>& heard = soundsHeard();
    if (std::erase(heard, wanted) > 0) return CommandResult::success();
    std::string found = "played:";
    for (int id : heard) found += " " + std::to_string(id);
    return CommandResult::failure(heard.empty() ? "no sound played" : found);
}

CommandResult expectHost(const std::string& arguments) {
    auto* host = dynamic_cast<LoggedHost*>(&HostActivity::current());
    if (!host) return CommandResult::failure("the host keeps no record of calls");
    // "METHOD" or "METHOD ARGUMENT" (what the call passed; an ad position for showAD).
    const size_t space = arguments.find(' ');
    const std::string method = arguments.substr(0, space);
    const std::string argument =
        space == std::string::npos ? std::string() : arguments.substr(space + 1);
    if (host->takeCalled(method, argument)) return CommandResult::success();
    return CommandResult::failure("no call of " + arguments);
}

// "snack N", "coffee CUP FOAM", "cupcake CREAM", "pizza T1 T2 T3", "sandwich F1 F2 F3",
// "donut S,C S,C ..." or "cookie S S ...": the current job's snack type or the choices a snack's
// stations wrote (each donut's sauce and candy, each cookie's shape).
std::string describeJob(const std::string& what) {
    const Player* job = Player::getInstance();
    const auto numbers = [&what](std::initializer_list<int> values) {
        std::string text = what;
        for (int v : values) text += " " + std::to_string(v);
        return text;
    };
    if (what == "snack") return numbers({job->snackType});
    if (what == "coffee") return numbers({job->coffee.cup, job->coffee.flower});
    if (what == "cupcake") return numbers({job->cupcake.cream});
    if (what == "donut") {
        std::string text = what;
        for (const DonutData& d : job->donutDatas)
            text += " " + std::to_string(d.sauce) + "," + std::to_string(d.candy);
        return text;
    }
    if (what == "cookie") {
        std::string text = what;
        for (const CookieData& c : job->cookDatas) text += " " + std::to_string(c.shape);
        return text;
    }
    if (what == "sandwich") {
        return numbers({job->sandwich.item1, job->sandwich.item2, job->sandwich.item3});
    }
    return numbers({job->pizza.topping1, job->pizza.topping2, job->pizza.topping3});
}

std::string checkJob(const std::string& arguments) {
    std::istringstream words(arguments);
    std::string what;
    words >> what;
    const int count = what == "snack" || what == "cupcake"    ? 1
                      : what == "coffee"                      ? 2
                      : what == "pizza" || what == "sandwich" ? 3
                                                              : 0;
    std::string word;
    if (what == "donut") return words >> word ? "" : "usage: expect job donut S,C S,C S,C S,C";
    int value = 0, read = 0;
    while (words >> value) ++read;
    // The cookies are as many as the job holds, one shape each.
    const bool fine = (count > 0 ? read == count : what == "cookie" && read > 0) && words.eof();
    return fine ? ""
                : "usage: expect job snack N | coffee CUP FOAM | cupcake CREAM | pizza T1 T2 T3 | "
                  "sandwich F1 F2 F3 | donut S,C ... | cookie S S ...";
}

CommandResult expectJob(const std::string& arguments) {
    std::istringstream words(arguments);
    std::string what, wanted;
    words >> what;
    // The rest of the line is kept as text and compared as text, so a script must write the
    // numbers as describeJob does, with single spaces and no leading zeros.
    std::getline(words >> std::ws, wanted);
    const std::string found = describeJob(what);
    if (found == what + " " + wanted) return CommandResult::success();
    return CommandResult::failure(found);
}

}  // namespace

int shownWindow() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return WINDOW_ID_NONE;
    // In the café the guide and the menu bar lie above the content form, so picking the top-most
    // form would give the wrong window.
    if (auto* cafe = dynamic_cast<GameScene*>(scene)) {
        return cafe->getContentForm() ? cafe->getContentForm()->getWindowID() : WINDOW_ID_NONE;
    }
    const Form* top = topForm(scene);
    return top ? top->getWindowID() : WINDOW_ID_NONE;
}

void registerAutomationCommands() {
    // The machine times, read in 64 bits: a script may set them past January 2038.
    engine::setWideSaveKeys({SaveMapping::getSaveKey(SAVE_ID_INT_SHOW_MENU_LAST_TIME),
                             SaveMapping::getSaveKey(SAVE_ID_INT_FREE_COIN_LAST_TIME),
                             SaveMapping::getSaveKey(SAVE_ID_INT_ROUND_COIN_LAST_TIME),
                             kSaveKeyLoginDateTime});
    engine::ScriptRunner::registerCommand("expect window", expectWindow, checkNumber);
    engine::ScriptRunner::registerCommand("expect sound", expectSound, checkNumber);
    engine::ScriptRunner::registerCommand("expect job", expectJob, checkJob);
    engine::ScriptRunner::registerCommand("expect host", expectHost, [](const std::string& a) {
        return a.empty() ? std::string("expected a host method name") : std::string();
    });
}

}  // namespace snack
