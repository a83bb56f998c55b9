// The settings store against crashes while saving and damaged files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <rapidjson/document.h>

#include "support/LogCapture.h"
#include "support/UserDefaultFixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

// Each test brings the files on disk to a certain state, calls reload() and then checks the values
// and also which files are left. The helpers return void because ASSERT_ macros can only be used
// in functions without a result.
class UserDefaultRecovery : public testing_support::UserDefaultTest {
protected:
    // Saves coins = 1, then coins = 2: the main file holds 2, the backup 1.
    void saveTwoGenerations() {
        store.setIntegerForKey("coins", 1);
        // It takes two flushes to get both copies, since a flush turns the file saved before it
        // into the backup. The values 2 and 1 then tell which of the two a later reload() read.
        ASSERT_TRUE(store.flush());
        store.setIntegerForKey("coins", 2);
        ASSERT_TRUE(store.flush());
    }
    // Runs a flush of new values in a child process that dies at the given point of writing.
    void flushInDyingChild(double atFraction, bool sigkill) {
        // The child gets its own copy of the store's memory and shares only the files with the
        // parent. The parent therefore still holds coins = 2 and no "added", whatever the child
        // sets.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            store.setIntegerForKey("coins", 999);
            store.setStringForKey("added", "lost");
            // The hook is set after the fork, so it exists in the child only and the parent's own
            // later flush runs undisturbed.
            engine::FileUtils::instance().setWriteInterruptForTests(
                engine::FileUtils::WriteInterrupt{atFraction, [sigkill] {
                                                      // SIGKILL cannot be caught, so the child ends on the
                                                      // spot. _exit(3) also skips destructors and exit
                                                      // handlers, which keeps the child from running the
                                                      // rest of the test program. Code 3 tells this end
                                                      // from the 0 below.
                                                      if (sigkill) raise(SIGKILL);
                                                      _exit(3);
                                                  }});
            store.flush();
            // If the hook did not fire, this 0 makes the parent's status check fail in both modes:
            // it is neither a signal nor code 3.
            _exit(0);  // not reached when the hook fires
        }
        int status = 0;
        // Waiting until the child is gone means that the files no longer change when the caller
        // reloads them.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (sigkill) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
        }
    }
};

TEST_F(UserDefaultRecovery, WriterKilledMidWriteLosesNothingSaved) {
    struct Case {
        double atFraction;
        bool sigkill;
    };
    // The fractions run from before the first byte to after the last, with both ways of dying.
    // Even at 1.0 the old value 2 is expected: data that is fully written does not count until the
    // save is completed.
    const Case cases[] = {{0.0, true}, {0.01, false}, {0.5, true}, {0.99, false}, {1.0, true}};
    saveTwoGenerations();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atFraction);
        testing_support::LogCapture capture;
        flushInDyingChild(c.atFraction, c.sigkill);
        // The parent's memory holds 2 anyway. Only reading the files again makes the checks below
        // say something about the disk.
        store.reload();
        EXPECT_EQ(store.getIntegerForKey("coins"), 2);
        EXPECT_FALSE(store.hasKey("added"));
        // The streamed message is evaluated only when the check fails, and then lines() has at
        // least one entry, so front() is valid.
        EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
        // What an interrupted write leaves behind is expected after a crash and must not be
        // reported or set aside as damage.
        EXPECT_TRUE(filesStartingWith("UserDefault.json.corrupt").empty());
    }
    // The next save goes through and a later copy wins over what the children left behind.
    store.setIntegerForKey("coins", 3);
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("coins"), 3);
}

// content is a std::string rather than a C string because the "binary" entry begins with a zero
// byte.
struct Damage {
    const char* name;
    std::string content;
};

std::vector<Damage> damages() {
    // The text has 67 characters, so the "truncated" entry keeps the first 33 and ends inside the
    // key "coins". Its value 7 differs from the 1 and 2 the tests save and from their default 5,
    // so a number taken from a damaged file would show.
    const std::string valid =
        R"({"generation": 9, "values": {"coins": {"type": "int", "value": 7}}})";
    // The entries cover text that is no JSON, JSON cut short, and valid JSON of the wrong shape.
    // The 100000 open brackets would exhaust the stack of a parser that recurses without a limit.
    // The "binary" entry passes its length 4, as otherwise the string would end at the leading
    // zero byte.
    return {
        {"garbage", "this is not a settings file"},
        {"empty", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"deeply nested", std::string(100000, '[')},
        {"not an object", "[1, 2, 3]"},
        {"no values", R"({"generation": 9})"},
        {"binary", std::string("\0\xff\xfe{", 4)},
    };
}

TEST_F(UserDefaultRecovery, DamagedMainFileIsSetAsideAndTheBackupUsed) {
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        // A new directory for each kind of damage keeps the backup and the set-aside file of one
        // round out of the next, where the same names are expected again.
        testing_support::TempDir fresh;
        engine::FileUtils::instance().setWritablePath(fresh.path());
        // Drops the values held from the round before, so that the two saves below start from the
        // new directory.
        store.resetForTests();
        saveTwoGenerations();
        fresh.write("UserDefault.json", damage.content);
        testing_support::LogCapture capture;
        store.reload();
        // The 2 was only in the main file that has just been overwritten, so the backup's 1 is the
        // newest value left.
        EXPECT_EQ(store.getIntegerForKey("coins"), 1);
        const std::string aside = store.filePath() + ".corrupt-1700000000";
        EXPECT_TRUE(capture.has({store.filePath(), "corrupt", aside}));
        // The set-aside file keeps the damaged bytes unchanged, the zero byte included.
        EXPECT_EQ(readFile(aside), damage.content);
        EXPECT_FALSE(fs::exists(store.filePath()));
        // Saving again must not replace the good backup with anything damaged.
        ASSERT_TRUE(store.flush());
        // With the main file gone, reload() has to read the backup. Had the flush moved damaged
        // content there, coins would no longer be 1.
        fs::remove(store.filePath());
        store.reload();
        EXPECT_EQ(store.getIntegerForKey("coins"), 1);
    }
}

// The loop stays in one directory, so seven damaged files gather whose names all begin with
// corrupt-1700000000. The count at the end holds only if the store tells them apart by something
// more.
TEST_F(UserDefaultRecovery, DamagedFileWithoutBackupStartsOnDefaults) {
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        dir.write("UserDefault.json", damage.content);
        testing_support::LogCapture capture;
        store.reload();
        // hasKey() shows that nothing was loaded at all, and the default 5 that getters still work
        // on the empty store.
        EXPECT_FALSE(store.hasKey("coins"));
        EXPECT_EQ(store.getIntegerForKey("coins", 5), 5);
        EXPECT_TRUE(capture.has({"UserDefault.json", "corrupt"}));
        EXPECT_FALSE(fs::exists(store.filePath()));
    }
    // Every damaged file is kept under its own name, none overwritten by the next.
    EXPECT_EQ(filesStartingWith("UserDefault.json.corrupt-1700000000").size(), damages().size());
}

TEST_F(UserDefaultRecovery, BothCopiesDamagedStartsOnDefaults) {
    dir.write("UserDefault.json", "{");
    dir.write("UserDefault.json.bak", "}");
    testing_support::LogCapture capture;
    store.reload();
    EXPECT_FALSE(store.hasKey("coins"));
    EXPECT_TRUE(capture.has({"UserDefault.json.bak", "corrupt"}));
    // The prefix matches the files under their old and their set-aside names alike. Two means both
    // damaged files are still there and reload() wrote no new one.
    EXPECT_EQ(filesStartingWith("UserDefault.json").size(), 2u);
}

// The generation number decides, not the file name: 5 in the backup beats 4 in the main file,
// although the main file is intact.
TEST_F(UserDefaultRecovery, NewerBackupWinsOverOlderMain) {
    dir.write("UserDefault.json",
              R"({"generation": 4, "values": {"coins": {"type": "int", "value": 4}}})");
    dir.write("UserDefault.json.bak",
              R"({"generation": 5, "values": {"coins": {"type": "int", "value": 5}}})");
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("coins"), 5);
}

TEST_F(UserDefaultRecovery, MalformedEntriesAreSkippedAndTheRestKept) {
    // The brackets are balanced here, unlike in damages(), so the file as a whole is well-formed
    // JSON. Only the one entry may be dropped for its depth, not the file.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    dir.write("UserDefault.json", R"({"generation": 1, "values": {
        "coins": {"type": "int", "value": 8},
        "wrongType": {"type": "int", "value": "eight"},
        "unknownType": {"type": "colour", "value": 1},
        "notAnEntry": 3,
        "deep": {"type": "int", "value": )" +
                                      deep + "}}}");
    testing_support::LogCapture capture;
    store.reload();
    EXPECT_EQ(store.getIntegerForKey("coins"), 8);
    for (const char* key : {"wrongType", "unknownType", "notAnEntry", "deep"}) {
        EXPECT_FALSE(store.hasKey(key)) << key;
        EXPECT_TRUE(capture.has({key})) << key;
    }
    // The damaged file is kept aside for recovery by hand and the good rest saved again.
    EXPECT_EQ(filesStartingWith("UserDefault.json.corrupt").size(), 1u);
    // The test has not called flush(), so finding 8 again after memory is dropped shows that
    // reload() itself saved the good entries.
    store.resetForTests();
    EXPECT_EQ(store.getIntegerForKey("coins"), 8);
}

// Stray bytes in texts and keys, from a file written before they were replaced or set now: read
// and written as U+FFFD, so a strict reader can always parse the file.
TEST_F(UserDefaultRecovery, InvalidUtf8IsReadAndWrittenAsReplacementCharacters) {
    // In the name, \xe9 is a lone byte and \xe4\xb8 are the first two bytes of a three-byte
    // character. Each of the three bytes becomes its own U+FFFD.
    dir.write("UserDefault.json",
              "{\"generation\": 3, \"values\": {"
              "\"name\": {\"type\": \"string\", \"value\": \"Caf\xe9 \xe4\xb8\"},"
              "\"k\xff\": {\"type\": \"int\", \"value\": 4}}}");
    store.reload();
    EXPECT_EQ(store.getStringForKey("name"), "Caf\uFFFD \uFFFD\uFFFD");  // each stray byte
    EXPECT_EQ(store.getIntegerForKey("k\uFFFD"), 4);
    // The first three rows are well-formed by bit pattern but forbidden in UTF-8, the third
    // because it encodes 0x110000, beyond the last code point. They are replaced byte by byte, so
    // 2, 3 and 4 bytes give as many U+FFFD. The last row must pass unchanged.
    const struct {
        const char* raw;
        const char* kept;
    } cases[] = {
        {"\xc0\xaf", "\uFFFD\uFFFD"},            // an overlong '/'
        {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"ok \u00e9\u4e2d\U0001F600", "ok \u00e9\u4e2d\U0001F600"},
    };
    for (const auto& c : cases) {
        store.setStringForKey("name", c.raw);
        store.setStringForKey(std::string("key ") + c.raw, "x");
        ASSERT_TRUE(store.flush());
        rapidjson::Document strict;
        // RapidJSON checks the encoding of strings only when this flag is set. Without it, stray
        // bytes in the file would go unnoticed here.
        strict.Parse<rapidjson::kParseValidateEncodingFlag>(readFile(store.filePath()).c_str());
        EXPECT_FALSE(strict.HasParseError()) << c.raw;
        store.reload();
        EXPECT_EQ(store.getStringForKey("name"), c.kept);
        // The key was set with the raw bytes and is looked up with the replaced ones, so keys are
        // treated just like values.
        EXPECT_EQ(store.getStringForKey(std::string("key ") + c.kept), "x");
    }
}

}  // namespace
