#include "engine/core/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using testing_support::readFile;

class FileUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        files.resetForTests();
        files.setResourceRoot(root.path());
        // Hall.csb exists in both language folders with different text, so the content tells which
        // one won. only_base.txt has no counterpart in res_cn and shows the fallback, and top.txt
        // lies outside both folders.
        root.write("res/ui/Hall.csb", "base hall");
        root.write("res/only_base.txt", "base");
        root.write("res_cn/ui/Hall.csb", "chinese hall");
        root.write("top.txt", "top");
    }
    void TearDown() override { files.resetForTests(); }

    testing_support::TempDir root;
    engine::FileUtils& files = engine::FileUtils::instance();
};

TEST_F(FileUtilsTest, SearchPathsResolveInOrder) {
    struct Case {
        std::vector<std::string> paths;
        std::string name;
        std::string found;  // relative to the root; "" when nothing is found
    };
    // The root itself is tried after the search paths, which is how "top.txt" and
    // "res/only_base.txt" are found. "ui" is a folder, not a file, so it counts as not found, and
    // so does the empty name.
    const Case cases[] = {
        {{"res_cn", "res"}, "ui/Hall.csb", "res_cn/ui/Hall.csb"},
        {{"res", "res_cn"}, "ui/Hall.csb", "res/ui/Hall.csb"},
        {{"res_cn", "res"}, "only_base.txt", "res/only_base.txt"},
        {{"res_cn", "res"}, "res/only_base.txt", "res/only_base.txt"},
        {{"res"}, "top.txt", "top.txt"},
        {{"res"}, "ui", ""},
        {{"res"}, "missing.png", ""},
        {{}, "ui/Hall.csb", ""},
        {{"res"}, "", ""},
    };
    for (const Case& c : cases) {
        files.setSearchPaths(c.paths);
        const std::string expected = c.found.empty() ? "" : root.file(c.found);
        EXPECT_EQ(files.fullPathForFilename(c.name), expected) << c.name;
        EXPECT_EQ(files.isFileExist(c.name), !c.found.empty()) << c.name;
    }
}

TEST_F(FileUtilsTest, AddingInFrontWinsAndAddingAgainMoves) {
    files.addSearchPath("res");
    files.addSearchPath("res_cn", true);
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"res_cn", "res"}));
    EXPECT_EQ(readFile(files.fullPathForFilename("ui/Hall.csb")), "chinese hall");
    // Adding a path that is already listed moves it instead of listing it twice: {res_cn, res}
    // becomes {res, res_cn}, and the same name now resolves to the other file.
    files.addSearchPath("res", true);
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"res", "res_cn"}));
    EXPECT_EQ(readFile(files.fullPathForFilename("ui/Hall.csb")), "base hall");
}

TEST_F(FileUtilsTest, AbsoluteNamesAndSearchPathsAreTakenAsTheyAre) {
    testing_support::TempDir elsewhere;
    elsewhere.write("x.txt", "x");
    // An absolute search path is used without the resource root in front of it.
    files.setSearchPaths({root.file("res_cn")});
    EXPECT_EQ(files.fullPathForFilename(elsewhere.file("x.txt")), elsewhere.file("x.txt"));
    // An absolute name that does not exist gives an empty string, as a relative one does.
    EXPECT_EQ(files.fullPathForFilename(elsewhere.file("y.txt")), "");
    EXPECT_EQ(files.fullPathForFilename("ui/Hall.csb"), root.file("res_cn/ui/Hall.csb"));
}

// "./cafe play" starts the game with a root relative to the checkout: a path found once must
// read again (a layout is found, then opened by the path found).
TEST_F(FileUtilsTest, PathsFoundUnderARelativeRootReadAgain) {
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(root.path());
    root.write("tree/res/ui/Home.csb", "home");
    files.setResourceRoot("tree");
    files.setSearchPaths({"res"});
    const std::string found = files.fullPathForFilename("ui/Home.csb");
    std::filesystem::current_path(here);
    EXPECT_TRUE(std::filesystem::path(found).is_absolute()) << found;
    EXPECT_EQ(files.fullPathForFilename(found), found);
    EXPECT_EQ(files.getStringFromFile(found).value_or("not read"), "home");
}

TEST_F(FileUtilsTest, ReadsWholeFilesIncludingZeroBytes) {
    // The length is passed explicitly because building the string from the bare literal would stop
    // at the zero byte and keep just "a".
    root.write("res/blob.bin", std::string("a\0b\n", 4));
    files.addSearchPath("res");
    EXPECT_EQ(files.getStringFromFile("blob.bin"), std::string("a\0b\n", 4));
    EXPECT_EQ(files.getDataFromFile("blob.bin"), (std::vector<uint8_t>{'a', 0, 'b', '\n'}));
    root.write("res/empty.txt", "");
    // An empty file is a successful read of an empty string, unlike a missing file, whose result
    // tests as false.
    EXPECT_EQ(files.getStringFromFile("empty.txt"), "");
}

TEST_F(FileUtilsTest, MissingFileIsEmptyAndLoggedByName) {
    testing_support::LogCapture capture;
    files.addSearchPath("res");
    EXPECT_FALSE(files.getStringFromFile("config/Nope.json"));
    EXPECT_FALSE(files.getDataFromFile("imgs/nope.png"));
    EXPECT_TRUE(capture.has({"config/Nope.json"}));
    EXPECT_TRUE(capture.has({"imgs/nope.png"}));
}

TEST_F(FileUtilsTest, WritablePathIsCreatedWithTrailingSlash) {
    const std::string dir = root.file("data/deeper");
    // The first round creates both folder levels. The second finds them in place and must not
    // double the slash it was given.
    for (const std::string& given : {dir, dir + "/"}) {
        files.setWritablePath(given);
        EXPECT_EQ(files.getWritablePath(), dir + "/");
        EXPECT_TRUE(std::filesystem::is_directory(dir));
    }
}

TEST_F(FileUtilsTest, AtomicWriteReplacesContentAndLeavesNoTemporary) {
    const std::string path = root.file("state.json");
    ASSERT_TRUE(files.writeStringToFileAtomically(path, "first"));
    // The second write meets an existing target, so this covers replacing a file as well as
    // creating one.
    ASSERT_TRUE(files.writeStringToFileAtomically(path, "second"));
    EXPECT_EQ(readFile(path), "second");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(FileUtilsTest, AtomicWriteIntoMissingFolderFailsAndLogs) {
    testing_support::LogCapture capture;
    const std::string path = root.file("no/such/folder/state.json");
    // The write does not create parent folders; it returns false and logs the path.
    EXPECT_FALSE(files.writeStringToFileAtomically(path, "x"));
    EXPECT_TRUE(capture.has({"state.json"}));
}

TEST_F(FileUtilsTest, OldContentStaysInPlaceUntilTheNewIsComplete) {
    const std::string path = root.file("state.json");
    const std::string next = "new content";
    for (const double fraction : {0.0, 0.5, 1.0}) {
        ASSERT_TRUE(files.writeStringToFileAtomically(path, "old content"));
        std::string mainSeen;
        std::string tempSeen;
        // The hook runs inside the write, once the given fraction of the new content is in the
        // temporary file. It captures this round's locals by reference, so it must be removed
        // before they go out of scope.
        files.setWriteInterruptForTests(
            engine::FileUtils::WriteInterrupt{fraction, [&] {
                                                  mainSeen = readFile(path);
                                                  tempSeen = readFile(path + ".tmp");
                                              }});
        ASSERT_TRUE(files.writeStringToFileAtomically(path, next));
        // Without this the next round's "old content" write would trigger the hook too.
        files.setWriteInterruptForTests(std::nullopt);
        EXPECT_EQ(mainSeen, "old content") << fraction;
        // The cut rounds down: half of the 11 characters is 5.5, so 5 are expected, "new c". At
        // 1.0 the temporary file is complete, yet the target still holds the old text.
        EXPECT_EQ(tempSeen, next.substr(0, static_cast<size_t>(fraction * next.size())));
        EXPECT_EQ(readFile(path), next);
    }
}

}  // namespace
