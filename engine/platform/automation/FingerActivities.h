// The script's finger and the back key: down, glides, rubs, up, and the taps and drags made of
// them. Every step that sends input takes its own frame, so a widget sees a press and its
// release in different frames, as it would from a person.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/automation/ScriptActivity.h"

namespace engine {

[[nodiscard]] std::unique_ptr<ScriptActivity> makeFingerDown(const Place& place);
[[nodiscard]] std::unique_ptr<ScriptActivity> makeFingerUp();
// From where the finger is to the place, one move per frame, the last one exactly there.
[[nodiscard]] std::unique_ptr<ScriptActivity> makeGlide(const Place& place, double seconds);
// Back and forth across the node's middle, one move per frame.
[[nodiscard]] std::unique_ptr<ScriptActivity> makeRub(const std::string& nodeName, double seconds);
[[nodiscard]] std::unique_ptr<ScriptActivity> makeTap(const Place& place);
[[nodiscard]] std::unique_ptr<ScriptActivity> makeDrag(const Place& from, const Place& to,
                                                       double seconds);
[[nodiscard]] std::unique_ptr<ScriptActivity> makeBackKey();

}  // namespace engine
