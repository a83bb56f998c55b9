// Automation scripts: every line checked as before a run.
#include "engine/platform/automation/CommandRegistry.h"
#include "engine/platform/automation/ScriptParser.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)engine::parseScript(fuzz::text(data, size), engine::CommandRegistry::instance());
    return 0;
}
