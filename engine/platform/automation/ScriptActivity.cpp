// The activity for each kind of command: waits, the clock, checks and the tree here; the
// finger in FingerActivities.cpp.
#include "engine/platform/automation/ScriptActivity.h"

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/automation/FingerActivities.h"
#include "engine/platform/automation/NodeQuery.h"
#include "engine/platform/automation/SaveCommands.h"
#include "engine/platform/automation/TreeDump.h"

namespace engine {
namespace {

constexpr double kScriptTimeSlack = 1e-6;

// Lets frames run until the time has passed.
class Wait : public ScriptActivity {
public:
    explicit Wait(double seconds) : seconds_(seconds) {}
    StepResult step(ScriptContext&, float dt) override {
        if (elapsed_ >= seconds_ - kScriptTimeSlack) return StepResult::Done;
        elapsed_ += dt;
        return StepResult::Continue;
    }

private:
    double seconds_;
    double elapsed_ = 0;
};

// A command that does its work at once and takes no frame.
class Instant : public ScriptActivity {
public:
    explicit Instant(std::function<CommandResult(ScriptContext&)> run) : run_(std::move(run)) {}
    StepResult step(ScriptContext& ctx, float) override {
        CommandResult result = run_(ctx);
        // The step returns Done after a failure too; the caller learns of it from the context, not
        // from the result.
        if (!result.ok) ctx.fail(std::move(result.found));
        return StepResult::Done;
    }

private:
    std::function<CommandResult(ScriptContext&)> run_;
};

std::unique_ptr<ScriptActivity> instant(std::function<CommandResult(ScriptContext&)> run) {
    return std::make_unique<Instant>(std::move(run));
}

// May be null when no scene runs. The node searches accept a null root and find nothing.
Scene* runningScene() {
    return Director::instance().getRunningScene();
}

std::string whereIs(const Node& node) {
    const Rect r = frameRectOf(node);
    return formatNumber(r.origin.x) + "," + formatNumber(r.origin.y) + " " +
           formatNumber(r.size.width) + "x" + formatNumber(r.size.height);
}

CommandResult expectVisible(const std::string& name) {
    if (findFrontMostVisible(runningScene(), name)) return CommandResult::success();
    // The second search ignores visibility and only serves the message. A node also counts as
    // hidden when it is visible itself but sits under an invisible parent, because the visible
    // walk stops at that parent.
    if (findAnyNamed(runningScene(), name)) return CommandResult::failure(name + " is hidden");
    return CommandResult::failure("no node named " + name);
}

CommandResult expectHidden(const std::string& name) {
    Node* node = findFrontMostVisible(runningScene(), name);
    // A name that no node has passes as well, so a misspelt name counts as hidden.
    if (!node) return CommandResult::success();
    return CommandResult::failure(name + " is visible at " + whereIs(*node));
}

CommandResult expectText(const std::string& name, const std::string& text) {
    Node* node = findFrontMostVisible(runningScene(), name);
    if (!node) return CommandResult::failure("no visible node named " + name);
    const std::string shown = node->automationText();
    // The text must match exactly, and an expected empty text passes on a visible node that shows
    // none.
    if (shown == text) return CommandResult::success();
    return CommandResult::failure(shown.empty() ? "no text" : "\"" + shown + "\"");
}

CommandResult runRegistered(const ScriptCommand& c) {
    // The handler is looked up when the command runs, so it must still be registered at that
    // moment. The match uses the prefix alone, and the rest of the line reaches the handler as its
    // arguments.
    const CommandRegistry::Entry* entry = CommandRegistry::instance().match(splitWords(c.prefix));
    if (!entry) return CommandResult::failure("no command " + c.prefix + " is registered");
    return entry->run(c.value);
}

CommandResult takeShot(ScriptContext& ctx, const std::string& path) {
    // The context may come without a screenshot function, which then fails the command and not the
    // whole run.
    if (!ctx.shot) return CommandResult::failure("screenshots need the renderer");
    return ctx.shot(path);
}

}  // namespace

// A plain dispatch on the command's kind.
std::unique_ptr<ScriptActivity> makeActivity(const ScriptCommand& c) {
    // The command must carry the places its kind uses: one for down, move and tap, two for drag.
    switch (c.kind) {
        case CommandKind::Wait:
            return std::make_unique<Wait>(c.seconds);
        case CommandKind::Down:
            return makeFingerDown(c.places[0]);
        case CommandKind::Move:
            return makeGlide(c.places[0], c.seconds);
        case CommandKind::Rub:
            return makeRub(c.name, c.seconds);
        case CommandKind::Up:
            return makeFingerUp();
        case CommandKind::Tap:
            return makeTap(c.places[0]);
        case CommandKind::Drag:
            return makeDrag(c.places[0], c.places[1], c.seconds);
        case CommandKind::KeyBack:
            return makeBackKey();
        case CommandKind::Clock:
            // The lambda runs in a later step, when the command may be gone, so it keeps its own
            // copy of what it needs. The cases below copy the whole command for the same reason.
            return instant([s = c.seconds](ScriptContext&) {
                Clock::instance().advance(s);
                return CommandResult::success();
            });
        case CommandKind::Shot:
            return instant([c](ScriptContext& ctx) { return takeShot(ctx, c.value); });
        case CommandKind::Tree:
            return instant([](ScriptContext& ctx) {
                // The output stream must be set in the context before a tree command runs, as it
                // is dereferenced unchecked.
                dumpTree(runningScene(), *ctx.out);
                return CommandResult::success();
            });
        case CommandKind::SetSave:
            return instant([c](ScriptContext&) { return setSaveValue(c.name, c.value); });
        case CommandKind::ExpectSave:
            return instant([c](ScriptContext&) { return expectSaveValue(c.name, c.value); });
        case CommandKind::ExpectVisible:
            // The scene is searched when the step runs, so a check sees the effect of the commands
            // before it.
            return instant([c](ScriptContext&) { return expectVisible(c.name); });
        case CommandKind::ExpectHidden:
            return instant([c](ScriptContext&) { return expectHidden(c.name); });
        case CommandKind::ExpectText:
            return instant([c](ScriptContext&) { return expectText(c.name, c.value); });
        case CommandKind::Registered:
            return instant([c](ScriptContext&) { return runRegistered(c); });
    }
    // A kind that no case handles becomes an activity that does nothing and succeeds, so the
    // caller does not get null.
    return instant([](ScriptContext&) { return CommandResult::success(); });
}

}  // namespace engine
