// [platform][LaunchOptions] the command line: every flag, both spellings, and the faults.
#include "engine/platform/LaunchOptions.h"

#include <gtest/gtest.h>

namespace {

using engine::parseLaunchOptions;

// --lang=zh uses the spelling with an equals sign and the other flags take their value as the next
// argument, so one command line covers both forms.
TEST(LaunchOptions, EveryFlagSetsItsOption) {
    const auto parsed =
        parseLaunchOptions({"--headless", "--size", "1280x720", "--data", "/tmp/d", "--lang=zh",
                            "--seed", "42", "--clock", "1700000000", "--script", "a.script",
                            "--seconds", "2.5", "--shot", "x.png", "--res", "build/dev"});
    // After a parse error the options need not be complete, so the test stops here instead of
    // reporting each of them.
    ASSERT_EQ(parsed.error, "");
    const engine::LaunchOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.frameSize, (engine::Size{1280, 720}));
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.language, engine::Language::Chinese);
    EXPECT_EQ(o.seed, 42);
    EXPECT_EQ(o.clockEpoch, 1700000000.0);
    EXPECT_EQ(o.scriptPath, "a.script");
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.shotPath, "x.png");
    EXPECT_EQ(o.resourceRoot, "build/dev");
}

TEST(LaunchOptions, DefaultsWithoutFlags) {
    const auto parsed = parseLaunchOptions({});
    EXPECT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frameSize, (engine::Size{960, 640}));
    // Without the flag no length is set for the run. Zero is no way to ask for that, as the table
    // of bad command lines refuses --seconds 0.
    EXPECT_FALSE(parsed.options.seconds);
    EXPECT_TRUE(parseLaunchOptions({"--help"}).options.help);
}

TEST(LaunchOptions, SeedTakesAnyWholeNumberALongHolds) {
    EXPECT_EQ(parseLaunchOptions({"--seed", "-7"}).options.seed, -7);
    EXPECT_EQ(parseLaunchOptions({"--seed=1799074004123"}).options.seed, 1799074004123L);
    EXPECT_NE(parseLaunchOptions({"--seed", "1.5"}).error, "");
    EXPECT_NE(parseLaunchOptions({"--seed", "99999999999999999999"}).error, "");
}

TEST(LaunchOptions, BadCommandLinesNameTheFault) {
    // The rows cover unknown flags, a missing value, text that does not parse, a word without
    // dashes, and numbers that parse but are out of range. "0x10" is no hex number here but a size
    // with width 0 and height 10.
    const std::vector<std::vector<std::string>> table = {
        {"--fullscreen"},     {"--size", "big"},          {"--size", "0x10"},
        {"--size"},           {"--lang", "fr"},           {"--seed", "x"},
        {"--seconds", "0"},   {"--clock", "soon"},        {"headless"},
        {"--clock", "1e20"},  {"--size", "2147483647x2"}, {"--size", "16385x10"},
        {"--clock", "-1e12"},
    };
    for (const auto& args : table) {
        const auto parsed = parseLaunchOptions(args);
        // Only the presence of a message is required for each row. The exact wording is checked
        // for the unknown flag alone.
        EXPECT_NE(parsed.error, "") << args[0];
    }
    EXPECT_EQ(parseLaunchOptions({"--fullscreen"}).error, "unknown flag --fullscreen");
}

// The list is kept by hand: a flag added to the parser has to be added here too, or its absence
// from the usage goes unnoticed.
TEST(LaunchOptions, UsageListsEveryFlag) {
    const std::string usage = engine::launchUsage("snackcafe");
    for (const char* flag : {"--headless", "--size", "--data", "--lang", "--seed", "--clock",
                             "--script", "--seconds", "--shot", "--res", "--help"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

// The program's own switches join the engine's flags and its usage; others stay unknown.
TEST(LaunchOptions, TheProgramAddsItsOwnSwitches) {
    // The program passes its switches as a second argument to both the parser and the usage text.
    // They take no value, and options.switches holds those that were actually given.
    const std::vector<engine::ProgramSwitch> own = {{"--extra", "a switch of the program"}};
    const auto parsed = parseLaunchOptions({"--headless", "--extra"}, own);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.switches, std::set<std::string>{"--extra"});
    EXPECT_TRUE(parseLaunchOptions({}, own).options.switches.empty());
    // The same flag is refused when the list is not passed, so a switch is known only to the call
    // that declares it.
    EXPECT_EQ(parseLaunchOptions({"--extra"}).error, "unknown flag --extra");
    EXPECT_NE(engine::launchUsage("prog", own).find("--extra"), std::string::npos);
    EXPECT_NE(engine::launchUsage("prog", own).find("a switch of the program"), std::string::npos);
    EXPECT_EQ(engine::launchUsage("prog").find("--extra"), std::string::npos);
}

// A program switch with a value takes it either way; without one it is refused.
TEST(LaunchOptions, AProgramSwitchCanTakeAValue) {
    const std::vector<engine::ProgramSwitch> own = {{"--rounds", "how many rounds", "N"},
                                                    {"--quiet", "no sound"}};
    for (const auto& args : {std::vector<std::string>{"--rounds", "4", "--quiet"},
                             std::vector<std::string>{"--rounds=4", "--quiet"}}) {
        const auto parsed = parseLaunchOptions(args, own);
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.switchValues.at("--rounds"), "4");
        EXPECT_EQ(parsed.options.switches, (std::set<std::string>{"--rounds", "--quiet"}));
        EXPECT_EQ(parsed.options.switchValues.count("--quiet"), 0u);
    }
    EXPECT_EQ(parseLaunchOptions({"--rounds"}, own).error, "--rounds needs a value");
    EXPECT_NE(engine::launchUsage("prog", own).find("--rounds N"), std::string::npos);
}

}  // namespace
