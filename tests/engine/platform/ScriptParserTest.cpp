// [platform][ScriptParser] which lines are commands, which are faults, and what they carry.
#include "engine/platform/automation/ScriptParser.h"

#include <gtest/gtest.h>

#include "engine/platform/automation/ScriptSyntax.h"

namespace {

using engine::CommandKind;
using engine::CommandRegistry;
using engine::CommandResult;
using engine::parseScriptLine;
using engine::Place;

// Feeds script text to the parser and checks what comes out without running a command. A line ends
// in one of three ways: a command, a fault with its line number and text, or neither when it is
// blank or a comment. The ScriptLines fixture supplies a registry with two extra commands, because
// parsing depends on which prefixes are registered. The last two tests call the number and place
// parsers directly, covering the edge cases of a line's arguments.
struct GoodLine {
    const char* line;
    CommandKind kind;
    double seconds;
    std::vector<Place> places;
    const char* name;
    const char* value;
};

class ScriptLines : public ::testing::Test {
protected:
    void SetUp() override {
        registry.add("expect window", [](const std::string&) { return CommandResult::success(); });
        // The third argument checks the text after the prefix: a non-empty result is the fault to
        // report, an empty one accepts the line.
        registry.add(
            "expect sound", [](const std::string&) { return CommandResult::success(); },
            [](const std::string& args) { return args.empty() ? "needs an ID" : ""; });
    }
    CommandRegistry registry;
};

// A place without a name is a bare point. Both helpers leave out the third member, which the "pt"
// cases below set to true.
Place at(float x, float y) {
    return {std::nullopt, {x, y}};
}
// With a name, the pair is an offset from that node, and zero when the script gives none.
Place node(const char* name, float dx = 0, float dy = 0) {
    return {name, {dx, dy}};
}

TEST_F(ScriptLines, GoodLinesBecomeCommands) {
    const GoodLine table[] = {
        {"wait 1.5", CommandKind::Wait, 1.5, {}, "", ""},
        {"  wait 0   # settle", CommandKind::Wait, 0, {}, "", ""},
        {"clock +3600", CommandKind::Clock, 3600, {}, "", ""},
        {"down 10,20", CommandKind::Down, 0, {at(10, 20)}, "", ""},
        {"move OkButton 0.5", CommandKind::Move, 0.5, {node("OkButton")}, "", ""},
        {"move Plate+-4,12.5 1", CommandKind::Move, 1, {node("Plate", -4, 12.5f)}, "", ""},
        {"rub Dough 2", CommandKind::Rub, 2, {}, "Dough", ""},
        {"up", CommandKind::Up, 0, {}, "", ""},
        {"tap Start", CommandKind::Tap, 0, {node("Start")}, "", ""},
        {"drag Cup Tray+0,-8 0.25",
         CommandKind::Drag,
         0.25,
         {node("Cup"), node("Tray", 0, -8)},
         "",
         ""},
        {"key back", CommandKind::KeyBack, 0, {}, "", ""},
        {"shot out/day one.png", CommandKind::Shot, 0, {}, "", "out/day one.png"},
        {"tree", CommandKind::Tree, 0, {}, "", ""},
        {"set save coins 12", CommandKind::SetSave, 0, {}, "coins", "12"},
        {"set save title Big Cafe  ", CommandKind::SetSave, 0, {}, "title", "Big Cafe"},
        {"expect save music true", CommandKind::ExpectSave, 0, {}, "music", "true"},
        {"expect save gift absent", CommandKind::ExpectSave, 0, {}, "gift", "absent"},
        {"expect visible Hall", CommandKind::ExpectVisible, 0, {}, "Hall", ""},
        {"expect hidden Popup", CommandKind::ExpectHidden, 0, {}, "Popup", ""},
        {"expect text Score 1 # 2", CommandKind::ExpectText, 0, {}, "Score", "1"},
        {"expect text Tag Cafe#2", CommandKind::ExpectText, 0, {}, "Tag", "Cafe#2"},
        {"expect save coins 40\t# after the gift", CommandKind::ExpectSave, 0, {}, "coins", "40"},
        {"set save title Big Cafe # renamed", CommandKind::SetSave, 0, {}, "title", "Big Cafe"},
        {"shot out/a.png # the hall", CommandKind::Shot, 0, {}, "", "out/a.png"},
        {"expect text Empty", CommandKind::ExpectText, 0, {}, "Empty", ""},
    };
    for (const GoodLine& row : table) {
        SCOPED_TRACE(row.line);
        const engine::LineParse parsed = parseScriptLine(7, row.line, registry);
        ASSERT_FALSE(parsed.error) << parsed.error->problem;
        ASSERT_TRUE(parsed.command);
        EXPECT_EQ(parsed.command->kind, row.kind);
        EXPECT_EQ(parsed.command->line, 7);
        EXPECT_DOUBLE_EQ(parsed.command->seconds, row.seconds);
        EXPECT_EQ(parsed.command->places, row.places);
        EXPECT_EQ(parsed.command->name, row.name);
        EXPECT_EQ(parsed.command->value, row.value);
    }
}

TEST_F(ScriptLines, BlankAndCommentLinesAreNothing) {
    // The lone "\r" is what a blank line of a CRLF file leaves once split at "\n".
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented", "\r"}) {
        const engine::LineParse parsed = parseScriptLine(1, line, registry);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_FALSE(parsed.error) << line;
    }
}

TEST_F(ScriptLines, BadLinesAreFaults) {
    // Near misses of the good lines: "clock 60" lacks the plus, "clock +-5" would go backwards,
    // "clock +1e300" is a number but too large, "move 10,10" lacks its seconds, and "tap +5,5" is
    // an offset with no node. "expect sound" is registered, yet fails its own argument check.
    const char* table[] = {
        "wiat 1",           "wait",          "wait soon",       "wait -1",
        "wait 1 2",         "clock 60",      "clock +",         "clock +-5",
        "clock +1e300",     "down",          "down 10,",        "down ,5",
        "down a,b",         "move 10,10",    "move A x",        "rub Dough",
        "up now",           "tap",           "tap A B",         "drag A 1",
        "drag A B",         "key",           "key home",        "shot",
        "shot picture.jpg", "tree please",   "set save",        "set save coins",
        "set music on",     "expect save k", "expect visible",  "expect hidden A B",
        "expect text",      "expect",        "expect colour A", "expect sound",
        "tap +5,5",
    };
    for (const char* line : table) {
        const engine::LineParse parsed = parseScriptLine(3, line, registry);
        EXPECT_FALSE(parsed.command) << line;
        ASSERT_TRUE(parsed.error) << line;
        EXPECT_EQ(parsed.error->line, 3);
        // The fault carries the line as written, so a report can quote it.
        EXPECT_EQ(parsed.error->text, line);
        EXPECT_FALSE(parsed.error->problem.empty());
    }
}

TEST_F(ScriptLines, RegisteredCommandsTakeTheRestOfTheLine) {
    const engine::LineParse parsed = parseScriptLine(2, "expect  window   HallForm  ", registry);
    ASSERT_TRUE(parsed.command);
    EXPECT_EQ(parsed.command->kind, CommandKind::Registered);
    EXPECT_EQ(parsed.command->prefix, "expect window");
    EXPECT_EQ(parsed.command->value, "HallForm");
    const engine::LineParse bad = parseScriptLine(2, "expect sound", registry);
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->problem, "needs an ID");
    // A comment after the line is not part of what the game's command gets; the line keeps it.
    const engine::LineParse commented =
        parseScriptLine(3, "expect window 5   # the hall", registry);
    ASSERT_TRUE(commented.command);
    EXPECT_EQ(commented.command->value, "5");
    EXPECT_EQ(commented.command->text, "expect window 5   # the hall");
    EXPECT_TRUE(parseScriptLine(4, "expect sound # none", registry).error);
}

TEST_F(ScriptLines, BuiltInsCannotBeTakenOver) {
    const auto handler = [](const std::string&) { return CommandResult::success(); };
    EXPECT_FALSE(registry.add("wait", handler));
    // Two spaces must not let a name slip past the check against the built-in "expect visible".
    EXPECT_FALSE(registry.add("expect  visible", handler));
    EXPECT_FALSE(registry.add("", handler));
    EXPECT_TRUE(registry.add("expect host", handler));
    // The longest registered prefix wins.
    EXPECT_TRUE(registry.add("expect host call", handler));
    // Both host prefixes match this line. Taking the shorter one would leave "call pay 3" as the
    // value.
    const engine::LineParse parsed = parseScriptLine(1, "expect host call pay 3", registry);
    ASSERT_TRUE(parsed.command);
    EXPECT_EQ(parsed.command->prefix, "expect host call");
    EXPECT_EQ(parsed.command->value, "pay 3");
}

// Editors that mark UTF-8 files put three bytes before the first line; they are no command.
TEST_F(ScriptLines, AByteOrderMarkIsNoPartOfTheFirstLine) {
    const engine::ScriptParse parsed = engine::parseScript("\xEF\xBB\xBFwait 1\ntree", registry);
    EXPECT_TRUE(parsed.errors.empty());
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].kind, CommandKind::Wait);
    EXPECT_EQ(parsed.commands[0].line, 1);
}

TEST_F(ScriptLines, WholeScriptReportsEveryBadLineWithItsNumber) {
    const engine::ScriptParse parsed =
        engine::parseScript("# demo\r\ntap 1,1\r\n\nwait 1\nwiat 2\ntree\nkey home", registry);
    ASSERT_EQ(parsed.commands.size(), 3u);
    EXPECT_EQ(parsed.commands[0].line, 2);
    EXPECT_EQ(parsed.commands[2].line, 6);
    ASSERT_EQ(parsed.errors.size(), 2u);
    EXPECT_EQ(parsed.errors[0].line, 5);
    EXPECT_EQ(parsed.errors[0].text, "wiat 2");
    EXPECT_EQ(parsed.errors[1].line, 7);
}

TEST(ScriptSyntax, Numbers) {
    // The expected values in these four checks are exact in binary, so plain equality is enough.
    EXPECT_EQ(engine::parseNumber("12"), 12.0);
    EXPECT_EQ(engine::parseNumber("-0.5"), -0.5);
    EXPECT_EQ(engine::parseNumber(".25"), 0.25);
    EXPECT_EQ(engine::parseNumber("1e3"), 1000.0);
    // Text must be a plain finite number from first to last character. A leading plus is refused
    // here, although "clock +3600" is a good line.
    for (const char* bad : {"", "+1", "1.2.3", "12px", "nan", "inf", " 1"}) {
        EXPECT_FALSE(engine::parseNumber(bad)) << bad;
    }
    EXPECT_EQ(engine::parseInteger("-42"), -42);
    EXPECT_FALSE(engine::parseInteger("4.0"));
    // Eleven nines fit in 64 bits but not in a 32-bit int, and must be refused rather than
    // wrapped.
    EXPECT_FALSE(engine::parseInteger("99999999999"));
}

TEST(ScriptSyntax, Places) {
    EXPECT_EQ(engine::parsePlace("3,4"), at(3, 4));
    EXPECT_EQ(engine::parsePlace("-3.5,4"), at(-3.5f, 4));
    EXPECT_EQ(engine::parsePlace("Cup"), node("Cup"));
    EXPECT_EQ(engine::parsePlace("Cup+2,-3"), node("Cup", 2, -3));
    // Only a final "+DX,DY" is an offset: the rest is the name.
    EXPECT_EQ(engine::parsePlace("C++"), node("C++"));
    EXPECT_EQ(engine::parsePlace("a+b+1,1"), node("a+b", 1, 1));
    EXPECT_FALSE(engine::parsePlace(""));
    // One number after the plus is not a pair, so the whole text is taken as a name.
    EXPECT_EQ(engine::parsePlace("Cup+2"), node("Cup+2"));
    EXPECT_FALSE(engine::parsePlace("1,2,3"));
    // "pt" after the pair: design points.
    EXPECT_EQ(engine::parsePlace("3,4pt"), (Place{std::nullopt, {3, 4}, true}));
    EXPECT_EQ(engine::parsePlace("Cup+2,-3pt"), (Place{"Cup", {2, -3}, true}));
    // The suffix counts only after the complete pair, not after its first number.
    EXPECT_FALSE(engine::parsePlace("3pt,4"));
}

}  // namespace
