#include "app/GameAutomation.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "app/GameScene.h"
#include "bridge/LoggedHost.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "engine/core/Director.h"
#include "engine/platform/automation/ScriptRunner.h"
#include "frame/Form.h"

namespace snack {

namespace {

using engine::CommandResult;

std::string checkNumber(const std::string& arguments) {
    char* end = nullptr;
    std::strtol(arguments.c_str(), &end, 10);
    return (arguments.empty() || *end != '\0') ? "expected a number, got '" + arguments + "'" : "";
}

const Form* topForm(const engine::Node* scene) {
    const Form* top = nullptr;
    for (const auto& child : scene->getChildren()) {
        if (auto* form = dynamic_cast<const Form*>(child.get()); form && form->isVisible()) {
            if (!top || form->getLocalZOrder() >= top->getLocalZOrder()) top = form;
        }
    }
    return top;
}

CommandResult expectWindow(const std::string& arguments) {
    const int wanted = std::atoi(arguments.c_str());
    const int shown = shownWindow();
    if (shown == wanted) return CommandResult::success();
    return CommandResult::failure("window " + std::to_string(shown));
}

CommandResult expectSound(const std::string& arguments) {
    const int wanted = std::atoi(arguments.c_str());
    const std::vector<int> played = SoundManage::instance()->takePlayedSounds();
    if (std::find(played.begin(), played.end(), wanted) != played.end()) {
        return CommandResult::success();
    }
    std::string found = "played:";
    for (int id : played) found += " " + std::to_string(id);
    return CommandResult::failure(played.empty() ? "no sound played" : found);
}

CommandResult expectHost(const std::string& arguments) {
    auto* host = dynamic_cast<LoggedHost*>(&HostActivity::current());
    if (!host) return CommandResult::failure("the host keeps no record of calls");
    if (host->takeCalled(arguments)) return CommandResult::success();
    return CommandResult::failure("no call of " + arguments);
}

// "pizza T1 T2 T3" or "snack N": the current job's pizza toppings or snack type.
std::string describeJob(const std::string& what) {
    const Player* job = Player::getInstance();
    if (what == "snack") return "snack " + std::to_string(job->snackType);
    const PizzaData& p = job->pizza;
    return "pizza " + std::to_string(p.topping1) + " " + std::to_string(p.topping2) + " " +
           std::to_string(p.topping3);
}

std::string checkJob(const std::string& arguments) {
    std::istringstream words(arguments);
    std::string what;
    int a = 0, b = 0, c = 0;
    words >> what;
    const bool fine = what == "snack"   ? static_cast<bool>(words >> a)
                      : what == "pizza" ? static_cast<bool>(words >> a >> b >> c)
                                        : false;
    std::string rest;
    return fine && !(words >> rest) ? "" : "usage: expect job pizza T1 T2 T3 | expect job snack N";
}

CommandResult expectJob(const std::string& arguments) {
    std::istringstream words(arguments);
    std::string what, wanted;
    words >> what;
    std::getline(words >> std::ws, wanted);
    const std::string found = describeJob(what);
    if (found == what + " " + wanted) return CommandResult::success();
    return CommandResult::failure(found);
}

}  // namespace

int shownWindow() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return WINDOW_ID_NONE;
    if (auto* cafe = dynamic_cast<GameScene*>(scene)) {
        return cafe->getContentForm() ? cafe->getContentForm()->getWindowID() : WINDOW_ID_NONE;
    }
    const Form* top = topForm(scene);
    return top ? top->getWindowID() : WINDOW_ID_NONE;
}

void registerAutomationCommands() {
    engine::ScriptRunner::registerCommand("expect window", expectWindow, checkNumber);
    engine::ScriptRunner::registerCommand("expect sound", expectSound, checkNumber);
    engine::ScriptRunner::registerCommand("expect job", expectJob, checkJob);
    engine::ScriptRunner::registerCommand("expect host", expectHost, [](const std::string& a) {
        return a.empty() ? std::string("expected a host method name") : std::string();
    });
}

}  // namespace snack
