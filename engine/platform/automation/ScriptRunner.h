// Runs an automation script frame by frame, in the headless loop or in a window. The platform
// calls advance() from the director's frame-start hook, so what the script sends is fed to the
// listeners in the same frame, before schedules. The first failed expectation or fault stops
// the script; exitCode() is then 1, after a report naming the line, the line itself and what
// was found instead.
#pragma once

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/automation/CommandRegistry.h"
#include "engine/platform/automation/ScriptActivity.h"
#include "engine/platform/automation/ScriptCommand.h"

namespace engine {

class InputQueue;

class ScriptRunner {
public:
    // Game commands ("expect window ID"...), checked with the rest of the script before it
    // starts. Built-in commands keep their meaning: registering one of them returns false.
    static bool registerCommand(const std::string& prefix, CommandHandler handler,
                                CommandChecker checker = {});
    static void unregisterCommand(const std::string& prefix);

    // name is what reports call the script (its file name). The tree goes to out, faults to err.
    ScriptRunner(std::string name, std::string text, std::ostream& out = std::cout,
                 std::ostream& err = std::cerr);
    ~ScriptRunner();

    // Parses every line and reports every bad one. Call once the game has registered its
    // commands; a script that does not pass is finished and failed.
    bool check();
    void setScreenshotHandler(ScreenshotHandler handler) { ctx_.shot = std::move(handler); }

    // One frame's share of the script: commands run until one needs the frame.
    void advance(float dt, InputQueue& input);
    // The run ends before the script does (time up, game ended, window closed): a failure.
    void stopEarly(const std::string& why);

    [[nodiscard]] bool isFinished() const { return finished_; }
    [[nodiscard]] bool hasFailed() const { return failed_; }
    [[nodiscard]] int exitCode() const { return failed_ ? 1 : 0; }
    [[nodiscard]] const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    void report(int line, const std::string& text, const std::string& what);

    std::string name_;
    std::string text_;
    std::ostream& err_;
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    std::unique_ptr<ScriptActivity> current_;
    const ScriptCommand* currentCommand_ = nullptr;
    ScriptContext ctx_;
    bool checked_ = false;
    bool finished_ = true;
    bool failed_ = false;
};

}  // namespace engine
