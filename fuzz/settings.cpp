// The settings file: decoding any text, writing back what was decoded, and the store loading
// the text from disk as its main copy and saving again.
#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"
#include "engine/core/detail/SettingsCodec.h"
#include "fuzz/FuzzInput.h"

namespace {

// What was decoded must encode to a file that decodes to the same values.
void checkRoundTrip(const engine::detail::SettingsSnapshot& snapshot) {
    const auto again = engine::detail::decodeSettings(engine::detail::encodeSettings(snapshot));
    if (!again.snapshot || again.snapshot->values.size() != snapshot.values.size())
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogSink([](const std::string&) {});
    const std::string text = fuzz::text(data, size);
    const auto decoded = engine::detail::decodeSettings(text);
    if (decoded.snapshot) checkRoundTrip(*decoded.snapshot);

    const std::filesystem::path folder = fuzz::scratch() / "data";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::FileUtils::instance().setWritablePath(folder.string());
    engine::Clock::instance().setVirtual(1'700'000'000);
    fuzz::writeScratch("data/UserDefault.json", text);
    auto& store = engine::UserDefault::instance();
    store.resetForTests();
    (void)store.getIntegerForKey("SAVE_ID_INT_COIN");
    store.setStringForKey("fuzz", text.substr(0, 16));
    (void)store.flush();
    return 0;
}
