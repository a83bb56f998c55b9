// The SDL_RWops file source on real files, beside the local file system it must agree with:
// the desktop is the only place its reads can be checked before a device runs them.
#include "engine/platform/RWopsFileSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/FileUtils.h"
#include "engine/core/LocalFileSource.h"
#include "support/TempDir.h"

namespace {

// Puts real files into a temporary folder and checks what the SDL source answers for them. SetUp
// lays out the same small tree for each test, and a table runs the SDL source and LocalFileSource
// over the same paths, so a difference between them shows as a failure on one side. Other tests
// cover a large file, the caller's SDL error text, and lookups through the FileUtils singleton,
// which must be reset around its use.
std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

class RWopsFileSourceTest : public testing::Test {
protected:
    void SetUp() override {
        dir.write("res/ui/Hall.csb", "base hall");
        // The explicit length 4 keeps the zero byte: built from the bare literal, the string would
        // end after "a" and the binary case would test nothing.
        dir.write("res/blob.bin", std::string("a\0b\n", 4));
        dir.write("res/empty.txt", "");
        std::filesystem::create_directories(dir.file("res/folder"));
    }

    testing_support::TempDir dir;
    engine::RWopsFileSource source;
};

TEST_F(RWopsFileSourceTest, ReadsAndMissesAsTheLocalFileSystemDoes) {
    struct Case {
        std::string name;
        std::optional<std::string> content;  // nullopt: not a file
    };
    const Case cases[] = {
        {"res/ui/Hall.csb", "base hall"},
        {"res/blob.bin", std::string("a\0b\n", 4)},
        {"res/empty.txt", ""},
        {"res/missing.png", std::nullopt},
        {"res/folder", std::nullopt},  // opens; ext4 gives it a size of 2^63 - 1
        {"res", std::nullopt},
        {"res/ui/Hall.csb/inside", std::nullopt},
    };
    const engine::LocalFileSource local;
    for (const Case& c : cases) {
        const std::string path = dir.file(c.name);
        const auto expected =
            c.content ? std::optional<std::vector<uint8_t>>(bytesOf(*c.content)) : std::nullopt;
        EXPECT_EQ(source.exists(path), c.content.has_value()) << c.name;
        // An empty file must give a present but empty vector, while a miss gives nullopt;
        // comparing whole optionals tells the two apart.
        EXPECT_EQ(source.read(path), expected) << c.name;
        EXPECT_EQ(local.exists(path), c.content.has_value()) << c.name;
        EXPECT_EQ(local.read(path), expected) << c.name;
    }
    EXPECT_FALSE(source.exists(""));
    EXPECT_FALSE(source.read(""));
}

TEST_F(RWopsFileSourceTest, ReadsAFileLargerThanTheFirstBuffer) {
    std::string large(5 << 20, '\0');
    // The pattern repeats every 251 bytes, which divides no power of two, so a block of such a
    // size that is lost, doubled or misplaced shifts the bytes and the comparison fails.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 % 251);
    dir.write("res/large.bin", large);
    EXPECT_TRUE(source.exists(dir.file("res/large.bin")));
    EXPECT_EQ(source.read(dir.file("res/large.bin")), bytesOf(large));
}

TEST_F(RWopsFileSourceTest, LeavesSdlErrorTextAsItWas) {
    // SDL keeps one error text per thread, and failed opens overwrite it. Two misses and a
    // successful read must leave this one standing.
    SDL_SetError("the caller's error");
    EXPECT_FALSE(source.exists(dir.file("res/missing.png")));
    EXPECT_FALSE(source.read(dir.file("res/folder")));
    EXPECT_TRUE(source.read(dir.file("res/empty.txt")));
    EXPECT_STREQ(SDL_GetError(), "the caller's error");
    SDL_ClearError();
    EXPECT_TRUE(source.exists(dir.file("res/ui/Hall.csb")));
    EXPECT_STREQ(SDL_GetError(), "");
}

TEST_F(RWopsFileSourceTest, FileUtilsLooksUpAndReadsThroughIt) {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.resetForTests();
    files.setResourceRoot(dir.path());
    // No res_cn folder exists here, so each hit below also shows the lookup falling through to the
    // second search path.
    files.setSearchPaths({"res_cn", "res"});
    files.setFileSource(std::make_unique<engine::RWopsFileSource>());
    EXPECT_EQ(files.fullPathForFilename("ui/Hall.csb"), dir.file("res/ui/Hall.csb"));
    EXPECT_EQ(files.fullPathForFilename("folder"), "");
    EXPECT_EQ(files.getStringFromFile("blob.bin"), std::string("a\0b\n", 4));
    EXPECT_EQ(files.getDataFromFile("empty.txt"), std::vector<uint8_t>{});
    EXPECT_FALSE(files.getStringFromFile("missing.png"));
    // The singleton outlives this test, so its root and source would carry over to later ones. The
    // checks above are EXPECTs, so a failed one still reaches this line.
    files.resetForTests();
}

}  // namespace
