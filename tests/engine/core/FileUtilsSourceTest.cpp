// FileUtils through a file source of its own: the names it asks for and what it does with the
// answers, as on a device where the assets are not files.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/FileUtils.h"
#include "engine/core/LocalFileSource.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Knows a few names; a name mapped to nullopt is there but cannot be read.
class FakeSource final : public engine::FileSource {
public:
    // The vector stays owned by the caller and is only pointed to, so it must outlive this source.
    FakeSource(std::map<std::string, std::optional<std::string>> files,
               std::vector<std::string>* asked)
        : files_(std::move(files)), asked_(asked) {}

    bool exists(const std::string& path) const override {
        // The name is recorded before the lookup, so misses are listed as well as hits. read()
        // records nothing, so the list holds just the existence checks, in the order they were
        // made.
        asked_->push_back(path);
        return files_.contains(path);
    }
    std::optional<std::vector<uint8_t>> read(const std::string& path) const override {
        const auto found = files_.find(path);
        // A name mapped to nullopt passes exists() but fails here, which gives the tests a file
        // that is found and then cannot be read.
        if (found == files_.end() || !found->second) return std::nullopt;
        return std::vector<uint8_t>(found->second->begin(), found->second->end());
    }

private:
    std::map<std::string, std::optional<std::string>> files_;
    std::vector<std::string>* asked_;
};

class FileUtilsSourceTest : public testing::Test {
protected:
    void SetUp() override {
        files.resetForTests();
        // With an empty root the search paths are put together with the name alone, so the keys
        // below carry no leading folder or slash.
        files.setResourceRoot("");
        files.setSearchPaths({"res_cn", "res"});
        files.setFileSource(std::make_unique<FakeSource>(
            std::map<std::string, std::optional<std::string>>{
                {"res/ui/Hall.csb", "base hall"},
                {"res_cn/ui/Hall.csb", "chinese hall"},
                {"res/config/Broken.json", std::nullopt},
                {"/data/UserDefault.json", "saved"},
            },
            &asked));
    }
    // FileUtils is a singleton and outlives the fixture, while the fake points into asked. The
    // reset swaps the fake out while that vector is still alive.
    void TearDown() override { files.resetForTests(); }

    std::vector<std::string> asked;
    engine::FileUtils& files = engine::FileUtils::instance();
};

TEST_F(FileUtilsSourceTest, AnEmptyRootAsksForTheNamesAsTheAssetsAreNamed) {
    struct Case {
        std::string name;
        std::string found;
        std::vector<std::string> asked;
    };
    // The search stops at the first hit. "res/ui/Hall.csb" is tried under res_cn, then under res,
    // and is found at the third attempt as the bare name. An absolute name is asked for once, with
    // no search path in front.
    const Case cases[] = {
        {"ui/Hall.csb", "res_cn/ui/Hall.csb", {"res_cn/ui/Hall.csb"}},
        {"res/ui/Hall.csb",
         "res/ui/Hall.csb",
         {"res_cn/res/ui/Hall.csb", "res/res/ui/Hall.csb", "res/ui/Hall.csb"}},
        {"x.png", "", {"res_cn/x.png", "res/x.png", "x.png"}},
        {"/data/UserDefault.json", "/data/UserDefault.json", {"/data/UserDefault.json"}},
    };
    for (const Case& c : cases) {
        asked.clear();
        EXPECT_EQ(files.fullPathForFilename(c.name), c.found) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
    }
}

TEST_F(FileUtilsSourceTest, ReadsComeFromTheSource) {
    EXPECT_EQ(files.getStringFromFile("ui/Hall.csb"), "chinese hall");
    files.setSearchPaths({"res"});
    EXPECT_EQ(files.getDataFromFile("ui/Hall.csb"),
              (std::vector<uint8_t>{'b', 'a', 's', 'e', ' ', 'h', 'a', 'l', 'l'}));
    EXPECT_EQ(files.getStringFromFile("/data/UserDefault.json"), "saved");
}

TEST_F(FileUtilsSourceTest, AFileThatCannotBeReadIsEmptyAndLoggedByPath) {
    testing_support::LogCapture capture;
    // Existence is answered without reading, so the unreadable file still counts as present. The
    // two reads after it come back empty.
    EXPECT_TRUE(files.isFileExist("config/Broken.json"));
    EXPECT_FALSE(files.getStringFromFile("config/Broken.json"));
    EXPECT_FALSE(files.getDataFromFile("config/Broken.json"));
    EXPECT_TRUE(capture.has({"cannot read", "res/config/Broken.json"}));
}

TEST_F(FileUtilsSourceTest, NullAndResetPutTheLocalFileSystemBack) {
    testing_support::TempDir root;
    root.write("res/ui/Hall.csb", "on disk");
    files.setResourceRoot(root.path());
    // The file is on disk under this root, but the fake is still installed and does not know the
    // name, so the disk is not consulted.
    EXPECT_FALSE(files.isFileExist("ui/Hall.csb"));
    files.setFileSource(nullptr);
    EXPECT_NE(dynamic_cast<const engine::LocalFileSource*>(&files.getFileSource()), nullptr);
    // The root and the search paths survived the change of source: the name still resolves through
    // res.
    EXPECT_EQ(files.getStringFromFile("ui/Hall.csb"), "on disk");
    // A second fake goes in first, so that the reset has something to replace.
    files.setFileSource(
        std::make_unique<FakeSource>(std::map<std::string, std::optional<std::string>>{}, &asked));
    files.resetForTests();
    EXPECT_NE(dynamic_cast<const engine::LocalFileSource*>(&files.getFileSource()), nullptr);
}

}  // namespace
