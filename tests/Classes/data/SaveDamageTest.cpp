// [data] a café's progress (500 coins, day 3) against damaged saves on disk: every case starts
// from real files in the data folder and ends with the coins and the day still there, in memory
// and in what the next launch reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "data/SaveManage.h"
#include "support/LogCapture.h"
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

}  // namespace
