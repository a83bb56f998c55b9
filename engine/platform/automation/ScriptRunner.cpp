// Stepping a checked script through the frames.
#include "engine/platform/automation/ScriptRunner.h"

#include "engine/core/detail/Utf8.h"
#include "engine/platform/InputQueue.h"
#include "engine/platform/automation/ScriptParser.h"

namespace engine {
namespace {

// A script may be any file: its bytes reach the terminal only as valid, printable UTF-8, every
// other byte as \xNN.
std::string printable(std::string_view text) {
    // The text is walked one UTF-8 sequence at a time: a valid one is copied whole, and a length
    // of 0 marks a byte that does not start one.
    std::string shown;
    for (size_t at = 0; at < text.size();) {
        // Without the unsigned cast, bytes from 0x80 up could be negative, which would break both
        // the comparison with 0x20 and the index into kHex.
        const auto byte = static_cast<unsigned char>(text[at]);
        const size_t length = detail::utf8SequenceLength(text, at);
        // Control bytes are valid UTF-8 but are escaped as well, newline and tab included, so a
        // quoted text stays on one line. Byte 0x1b has the halves 1 and 11 and is shown as \x1b.
        if (length == 0 || byte < 0x20 || byte == 0x7f) {
            constexpr const char* kHex = "0123456789abcdef";
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
            // Only the bad byte is skipped; the next one is examined afresh and may start a valid
            // sequence.
            ++at;
        } else {
            shown.append(text.substr(at, length));
            at += length;
        }
    }
    return shown;
}

}  // namespace

bool ScriptRunner::registerCommand(const std::string& prefix, CommandHandler handler,
                                   CommandChecker checker) {
    // The registry is one shared instance, so a registration applies to every runner and not to a
    // single script.
    return CommandRegistry::instance().add(prefix, std::move(handler), std::move(checker));
}

void ScriptRunner::unregisterCommand(const std::string& prefix) {
    CommandRegistry::instance().remove(prefix);
}

// Both streams are kept by reference or pointer and must outlive the runner.
ScriptRunner::ScriptRunner(std::string name, std::string text, std::ostream& out, std::ostream& err)
    : name_(std::move(name)), text_(std::move(text)), err_(err) {
    ctx_.out = &out;
}

ScriptRunner::~ScriptRunner() = default;

bool ScriptRunner::check() {
    ScriptParse parsed = parseScript(text_, CommandRegistry::instance());
    for (const ScriptError& e : parsed.errors) report(e.line, e.text, e.problem);
    checked_ = true;
    failed_ = !parsed.errors.empty();
    // One bad line keeps the whole script from running: commands_ is filled only when there are no
    // errors.
    if (!failed_) commands_ = std::move(parsed.commands);
    // A script with nothing but blanks and comments is finished at once without having failed, so
    // its exit code is 0.
    finished_ = failed_ || commands_.empty();
    return !failed_;
}

void ScriptRunner::advance(float dt, InputQueue& input) {
    // finished_ starts out true, so calls made before check() do nothing.
    if (finished_) return;
    ctx_.input = &input;
    // Several commands may run in one frame. If three commands return Done, DoneFrame and Done on
    // their first step, the first two run in this frame and the third in the next.
    while (next_ < commands_.size() || current_) {
        if (!current_) {
            // This points into commands_, which must therefore not change while the script runs.
            currentCommand_ = &commands_[next_++];
            current_ = makeActivity(*currentCommand_);
        }
        const StepResult result = current_->step(ctx_, dt);
        // Tested before the result, so a fault stops the script whatever the step returned.
        if (ctx_.failure) {
            report(currentCommand_->line, currentCommand_->text, "found: " + *ctx_.failure);
            failed_ = finished_ = true;
            return;
        }
        if (result == StepResult::Continue) return;
        current_.reset();
        // Breaking out instead of returning lets the check below run, so a script whose last
        // command takes a frame is finished in that same frame.
        if (result == StepResult::DoneFrame) break;
    }
    finished_ = !current_ && next_ == commands_.size();
}

void ScriptRunner::stopEarly(const std::string& why) {
    if (finished_ || !checked_) return;
    // Between commands the report names the next one. The index is in range: a checked, unfinished
    // script has either a current activity or a command left.
    const ScriptCommand& at = current_ ? *currentCommand_ : commands_[next_];
    report(at.line, at.text, "not run: " + why + " before the script ended");
    failed_ = finished_ = true;
}

// Both texts go through printable(), as the fault may quote words from the script too.
void ScriptRunner::report(int line, const std::string& text, const std::string& what) {
    err_ << name_ << ':' << line << ": " << printable(text) << "\n  " << printable(what) << '\n';
}

}  // namespace engine
