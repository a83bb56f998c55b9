// What the runner does for one command, spread over as many frames as the command needs. The
// runner calls step() at the start of each frame (before input is fed and schedules run) until
// the activity says it is done.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/platform/InputQueue.h"
#include "engine/platform/automation/CommandRegistry.h"
#include "engine/platform/automation/ScriptCommand.h"

namespace engine {

// The script's one finger: touch id 0, like the mouse.
struct ScriptFinger {
    static constexpr int kTouchId = 0;
    bool down = false;
    Vec2 at;
};

using ScreenshotHandler = std::function<CommandResult(const std::string& path)>;

// What activities work on: where input goes, the finger, where the tree is printed, and the
// first fault, which stops the script.
struct ScriptContext {
    InputQueue* input = nullptr;
    std::ostream* out = nullptr;
    ScreenshotHandler shot;
    ScriptFinger finger;
    std::optional<std::string> failure;

    void fail(std::string found) {
        if (!failure) failure = std::move(found);
    }
};

enum class StepResult {
    Continue,   // took this frame; step again next frame
    DoneFrame,  // finished and took this frame: the next command starts next frame
    Done,       // finished without needing a frame: the next command starts at once
};

class ScriptActivity {
public:
    virtual ~ScriptActivity() = default;
    // dt is the frame's time step. On a fault: ctx.fail(...) and return Done.
    virtual StepResult step(ScriptContext& ctx, float dt) = 0;
};

[[nodiscard]] std::unique_ptr<ScriptActivity> makeActivity(const ScriptCommand& command);

}  // namespace engine
