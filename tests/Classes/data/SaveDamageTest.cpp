// [data] a café's progress (500 coins, day 3) against damaged saves on disk: every case starts
// from real files in the data folder and ends with the coins and the day still there, in memory
// and in what the next launch reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "data/SaveManage.h"
#include "engine/core/detail/SettingsCodec.h"
#include "support/LogCapture.h"
#include "support/Unprivileged.h"
#include "support/UserDefaultFixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

// A settings file as the game writes it, holding the café's progress.
std::string cafeSave(int generation, int coins, int day) {
    return R"({"generation": )" + std::to_string(generation) + R"(, "values": {
        "SAVE_ID_INT_COIN": {"type": "int", "value": )" +
           std::to_string(coins) + R"(},
        "SAVE_ID_INT_GAME_DAYS": {"type": "int", "value": )" +
           std::to_string(day) + "}}}\n";
}

class SaveDamage : public testing_support::UserDefaultTest {
protected:
    [[nodiscard]] int coins() const { return save().getIntSave(SAVE_ID_INT_COIN, 0); }
    [[nodiscard]] int day() const { return save().getIntSave(SAVE_ID_INT_GAME_DAYS, 0); }
    static SaveManage& save() { return *SaveManage::instance(); }
    // What the next launch of the game would find.
    void expectProgressOnDisk(int expectedCoins, int expectedDay) {
        store.resetForTests();
        EXPECT_EQ(coins(), expectedCoins);
        EXPECT_EQ(day(), expectedDay);
    }
};

// Restores the working folder and the environment a test changes.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& path) : old_(fs::current_path()) {
        fs::current_path(path);
    }
    ~WorkingFolder() { fs::current_path(old_); }

private:
    fs::path old_;
};

class UnsetEnv {
public:
    explicit UnsetEnv(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) old_ = value;
        ::unsetenv(name);
    }
    ~UnsetEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// `--data rel`, and the "./data" used when neither HOME nor XDG_DATA_HOME is set: the save
// under the working folder is read, and saving keeps the progress in both copies.
TEST_F(SaveDamage, RelativeDataFolderReadsTheSaveInTheWorkingFolder) {
    const testing_support::TempDir work;
    const WorkingFolder inWork(work.path());
    const UnsetEnv home("HOME");
    const UnsetEnv xdg("XDG_DATA_HOME");
    const struct {
        const char* folder;  // empty: the default folder
        const char* onDisk;
    } cases[] = {{"rel", "rel"}, {"./nested/../rel2", "rel2"}, {"", "data"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onDisk);
        work.write(std::string(c.onDisk) + "/UserDefault.json", cafeSave(2, 500, 3));
        work.write(std::string(c.onDisk) + "/UserDefault.json.bak", cafeSave(1, 500, 3));
        auto& files = engine::FileUtils::instance();
        files.resetForTests();
        if (*c.folder != '\0') files.setWritablePath(c.folder);
        EXPECT_EQ(files.getWritablePath(), work.file(c.onDisk) + "/");
        store.resetForTests();
        EXPECT_EQ(coins(), 500);
        save().setIntSave(SAVE_ID_INT_COIN, 520);
        EXPECT_EQ(day(), 3);
        expectProgressOnDisk(520, 3);
        EXPECT_NE(readFile(work.file(std::string(c.onDisk) + "/UserDefault.json.bak"))
                      .find(R"("value": 500)"),
                  std::string::npos);
    }
}

// A bit flipped in a type tag, a number beyond int and a wrong JSON type, in the coins or the
// day of the newer copy: the older copy's good value is used, the damaged file set aside, and
// the next save keeps the value instead of overwriting the backup with the key missing.
TEST_F(SaveDamage, DamagedEntryIsTakenFromTheBackup) {
    const struct {
        const char* key;
        const char* entry;
    } cases[] = {
        {"SAVE_ID_INT_COIN", R"({"type": "inT", "value": 510})"},
        {"SAVE_ID_INT_COIN", R"({"type": "int", "value": 99999999999})"},
        {"SAVE_ID_INT_COIN", R"({"type": "int", "value": "500"})"},
        {"SAVE_ID_INT_GAME_DAYS", R"({"type": "int", "value": 3.5})"},
        {"SAVE_ID_INT_GAME_DAYS", R"(["int", 3])"},
        {"SAVE_ID_INT_COIN", R"({"type": "int64", "value": 99999999999999999999})"},
        {"SAVE_ID_INT_GAME_DAYS", R"({"type": "int64", "value": "3"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const testing_support::TempDir fresh;
        engine::FileUtils::instance().setWritablePath(fresh.path());
        std::string damaged = cafeSave(2, 500, 3);
        const size_t at = damaged.find(c.key) + std::string(c.key).size() + 3;
        damaged.replace(at, damaged.find('}', at) + 1 - at, c.entry);
        fresh.write("UserDefault.json", damaged);
        fresh.write("UserDefault.json.bak", cafeSave(1, 500, 3));
        testing_support::LogCapture capture;
        store.resetForTests();
        EXPECT_EQ(coins(), 500);
        EXPECT_EQ(day(), 3);
        EXPECT_TRUE(capture.has({c.key, "damaged"}));
        EXPECT_EQ(readFile(store.filePath() + ".corrupt-1700000000"), damaged);
        save().setBoolSave(SAVE_ID_BOOL_IS_RATE_OK, true);
        expectProgressOnDisk(500, 3);
        // Even a copy that lost its main file to a crash would hold the progress.
        fs::remove(store.filePath());
        expectProgressOnDisk(500, 3);
    }
}

// What stands at the main file's name. The backup holds the café; where the main file is a
// readable file it is the newer copy, with the same progress.
enum class MainFile { Unreadable, Fifo, DeviceLink, Folder };

void damageMain(MainFile kind, const testing_support::TempDir& dir) {
    const std::string main = dir.file("UserDefault.json");
    switch (kind) {
        case MainFile::Unreadable:
            dir.write("UserDefault.json", cafeSave(2, 500, 3));
            fs::permissions(main, fs::perms::none);
            break;
        case MainFile::Fifo:
            ASSERT_EQ(::mkfifo(main.c_str(), 0644), 0);
            break;
        case MainFile::DeviceLink:
            fs::create_symlink("/dev/zero", main);
            break;
        case MainFile::Folder:
            dir.write("UserDefault.json/inside", "x");
            break;
    }
}

// Never read from (a FIFO would hang the start, /dev/zero never ends), never replaced: set
// aside, the backup's progress used, and the next save goes through.
TEST_F(SaveDamage, MainFileThatCannotBeReadIsSetAsideAndTheBackupKept) {
    for (const MainFile kind :
         {MainFile::Unreadable, MainFile::Fifo, MainFile::DeviceLink, MainFile::Folder}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const testing_support::TempDir fresh;
        engine::FileUtils::instance().setWritablePath(fresh.path());
        fresh.write("UserDefault.json.bak", cafeSave(1, 500, 3));
        damageMain(kind, fresh);
        // Root reads a file of mode 000 all the same; then it is simply the newer good copy.
        const bool readable = kind == MainFile::Unreadable && ::geteuid() == 0;
        testing_support::LogCapture capture;
        store.resetForTests();
        EXPECT_EQ(coins(), 500);
        EXPECT_EQ(day(), 3);
        const std::string aside = store.filePath() + ".corrupt-1700000000";
        if (!readable) {
            EXPECT_TRUE(capture.has({store.filePath(), "cannot be used", aside}));
            EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        }
        save().setIntSave(SAVE_ID_INT_COIN, 520);
        expectProgressOnDisk(520, 3);
        if (kind == MainFile::Unreadable)
            fs::permissions(readable ? store.filePath() : aside, fs::perms::owner_all);
    }
}

// What a check run in another process found wrong, one line each.
class Findings {
public:
    void expect(bool holds, const std::string& what) {
        if (!holds) text_ += what + "\n";
    }
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The check as a player's phone would run it, without root; skipped, saying why, where no
// unprivileged process can be had.
#define EXPECT_HOLDS_UNPRIVILEGED(folder, check)                                  \
    do {                                                                          \
        std::string why;                                                          \
        const auto found = testing_support::runUnprivileged(folder, check, why);  \
        if (!found) GTEST_SKIP() << "needs a user other than root here: " << why; \
        EXPECT_EQ(*found, "");                                                    \
    } while (false)

// A main file of mode 000 on a phone (not root): it cannot be read, so it is set aside, named
// in the log with the reason, the backup's progress is used and the next save goes through.
TEST_F(SaveDamage, UnreadableMainFileOfAPlayerIsSetAsideAndTheBackupKept) {
    EXPECT_HOLDS_UNPRIVILEGED(dir.path(), [&] {
        Findings findings;
        dir.write("UserDefault.json.bak", cafeSave(1, 500, 3));
        dir.write("UserDefault.json", cafeSave(2, 600, 4));
        fs::permissions(store.filePath(), fs::perms::none);
        testing_support::LogCapture capture;
        store.resetForTests();
        findings.expect(coins() == 500 && day() == 3, "the backup's progress is not used");
        const std::string aside = store.filePath() + ".corrupt-1700000000";
        findings.expect(capture.has({store.filePath(), "cannot be used", "cannot be read",
                                     "Permission denied", "set aside as " + aside}),
                        "no log line naming the file, the reason and where it went");
        findings.expect(fs::exists(aside) && !fs::exists(store.filePath()), "not set aside");
        findings.expect(save().setIntSave(SAVE_ID_INT_COIN, 520), "the next save failed");
        store.resetForTests();
        findings.expect(coins() == 520 && day() == 3, "the next launch lost the progress");
        fs::permissions(aside, fs::perms::owner_all);
        return findings.text();
    });
}

// The same file in a folder that refuses to let it be moved: nothing on disk is replaced, saving
// stops for the run with one log line naming the file, and a save never tries again, not even
// once the folder would let it; the next launch, in a writable folder, sets the file aside.
TEST_F(SaveDamage, MainFileThatCannotBeMovedStopsSavingWithOneLogLine) {
    EXPECT_HOLDS_UNPRIVILEGED(dir.path(), [&] {
        Findings findings;
        const std::string backup = cafeSave(1, 500, 3);
        const std::string unreadable = cafeSave(2, 600, 4);
        dir.write("UserDefault.json.bak", backup);
        dir.write("UserDefault.json", unreadable);
        fs::permissions(store.filePath(), fs::perms::none);
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        testing_support::LogCapture capture;
        store.resetForTests();
        findings.expect(coins() == 500 && day() == 3, "the backup's progress is not used");
        findings.expect(capture.lines().size() == 1, "not one log line");
        findings.expect(capture.has({store.filePath(), "cannot be read", "cannot be moved",
                                     "not saving to it in this run"}),
                        "the log line does not name the file and the stop");
        findings.expect(!save().setIntSave(SAVE_ID_INT_COIN, 520), "a save claims success");
        fs::permissions(dir.path(), fs::perms::owner_all);
        findings.expect(!save().setIntSave(SAVE_ID_INT_GAME_DAYS, 4), "saving started again");
        findings.expect(capture.lines().size() == 1, "the failed saves were logged again");
        findings.expect(coins() == 520, "the game lost this run's coins");
        findings.expect(
            std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()) == 2,
            "files were added to the folder");
        fs::permissions(store.filePath(), fs::perms::owner_read | fs::perms::owner_write);
        findings.expect(readFile(store.filePath()) == unreadable, "the main file was changed");
        findings.expect(readFile(store.backupPath()) == backup, "the backup was changed");
        fs::permissions(store.filePath(), fs::perms::none);
        store.resetForTests();
        findings.expect(coins() == 500 && day() == 3, "the next launch lost the backup");
        findings.expect(fs::exists(store.filePath() + ".corrupt-1700000000"),
                        "the next launch did not set the file aside");
        fs::permissions(store.filePath() + ".corrupt-1700000000", fs::perms::owner_all);
        return findings.text();
    });
}

// The coins and day a copy on disk holds, as a launch would read them; -1 when absent.
std::pair<int, int> progressIn(const std::string& path) {
    const auto decoded = engine::detail::decodeSettings(readFile(path));
    if (!decoded.snapshot) return {-1, -1};
    const auto value = [&](const char* key) {
        const auto it = decoded.snapshot->values.find(key);
        const int* i =
            it == decoded.snapshot->values.end() ? nullptr : std::get_if<int>(&it->second);
        return i != nullptr ? *i : -1;
    };
    return {value("SAVE_ID_INT_COIN"), value("SAVE_ID_INT_GAME_DAYS")};
}

// A disk that refuses writes for a while: the temporary file's name taken by a folder, or the
// main file's name taken by one (root ignores permissions, these it cannot). While it lasts the
// last good copy stays on disk and one log line tells of it; the first save after it writes
// everything set in between.
TEST_F(SaveDamage, FailedSavesKeepTheLastGoodCopyAndRetry) {
    for (const char* obstacle : {"UserDefault.json.tmp", "UserDefault.json"}) {
        SCOPED_TRACE(obstacle);
        const testing_support::TempDir fresh;
        engine::FileUtils::instance().setWritablePath(fresh.path());
        fresh.write("UserDefault.json", cafeSave(2, 500, 3));
        fresh.write("UserDefault.json.bak", cafeSave(1, 500, 3));
        store.resetForTests();
        EXPECT_EQ(coins(), 500);
        fs::remove(fresh.file(obstacle));
        fresh.write(std::string(obstacle) + "/in the way", "");
        testing_support::LogCapture capture;
        EXPECT_FALSE(save().setIntSave(SAVE_ID_INT_COIN, 600));
        EXPECT_FALSE(save().setIntSave(SAVE_ID_INT_GAME_DAYS, 4));
        EXPECT_FALSE(save().setBoolSave(SAVE_ID_BOOL_IS_RATE_OK, true));
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.has({"cannot save", obstacle, "tries again"}));
        EXPECT_EQ(progressIn(fresh.file("UserDefault.json.bak")), std::make_pair(500, 3));
        EXPECT_TRUE(store.hasUnsavedChanges());
        fs::remove_all(fresh.file(obstacle));
        EXPECT_TRUE(save().setIntSave(SAVE_ID_INT_COIN, 610));
        EXPECT_TRUE(capture.has({"works again"}));
        EXPECT_FALSE(store.hasUnsavedChanges());
        expectProgressOnDisk(610, 4);
    }
}

}  // namespace
