// [scenarios][pictures] the first morning's screenshots (the title with its gift, the hall with
// the hint and with customers, the window being washed) drawn headless by OpenGL ES 2 match the
// ones the software renderer draws, at the screen sizes of phones and tablets. The two differ
// only where the pictures genuinely depend on the renderer (how scaled art is sampled and how
// edges are covered), so a pixel counts as different only past a tolerance and a few such
// pixels are allowed.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kChannelTolerance = 40;
constexpr double kAllowedShare = 0.02;

fs::path programPath() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "snackcafe";
}

// The shell line that plays the first morning headless at that size in `folder`, leaving its
// output in log.txt and its exit code in rc.txt there.
std::string morningCommand(const std::string& size, const std::string& flags,
                           const std::string& folder) {
    const fs::path script = fs::path(__FILE__).parent_path() / "scripts" / "first_morning.script";
    return "(cd '" + folder + "' && '" + programPath().string() +
           "' --headless --clock 1767252600 --seed 3 --size " + size + " " + flags + " --data '" +
           folder + "/data' --script '" + script.string() + "' > log.txt 2>&1; echo $? > rc.txt)";
}

std::unique_ptr<engine::Image> loadPng(const fs::path& path) {
    SDL_Surface* surface = IMG_Load(path.string().c_str());
    if (!surface) return nullptr;
    auto image = engine::Image::fromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

// The share of pixels where some channel differs by more than the tolerance.
double differingShare(const engine::Image& a, const engine::Image& b) {
    const uint8_t* p = a.getData();
    const uint8_t* q = b.getData();
    size_t differing = 0;
    const size_t pixels = a.getDataLength() / 4;
    for (size_t i = 0; i < pixels; ++i, p += 4, q += 4) {
        for (int c = 0; c < 4; ++c) {
            if (std::abs(p[c] - q[c]) > kChannelTolerance) {
                ++differing;
                break;
            }
        }
    }
    return pixels ? static_cast<double>(differing) / static_cast<double>(pixels) : 1;
}

class HeadlessPictures : public ::testing::TestWithParam<const char*> {};

TEST_P(HeadlessPictures, OpenGlEsDrawsWhatTheSoftwareRendererDraws) {
    const std::string size = GetParam();
    testing_support::TempDir gles, software;
    // Both at once: the two games are independent.
    const std::string both = morningCommand(size, "", gles.path()) + " & " +
                             morningCommand(size, "--software", software.path()) + " & wait";
    ASSERT_EQ(std::system(both.c_str()), 0);
    ASSERT_EQ(testing_support::readFile(gles.file("rc.txt")), "0\n")
        << testing_support::readFile(gles.file("log.txt"));
    ASSERT_EQ(testing_support::readFile(software.file("rc.txt")), "0\n")
        << testing_support::readFile(software.file("log.txt"));
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(gles.path())) {
        if (entry.path().extension() != ".png") continue;
        const auto drawn = loadPng(entry.path());
        const auto reference = loadPng(fs::path(software.path()) / entry.path().filename());
        ASSERT_TRUE(drawn && reference) << entry.path();
        ASSERT_EQ(drawn->getWidth(), reference->getWidth());
        ASSERT_EQ(drawn->getHeight(), reference->getHeight());
        const double share = differingShare(*drawn, *reference);
        EXPECT_LT(share, kAllowedShare) << size << " " << entry.path().filename();
        std::printf("%s %s: %.3f%% of the pixels differ\n", size.c_str(),
                    entry.path().filename().c_str(), share * 100);
        ++compared;
    }
    EXPECT_EQ(compared, 6);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeadlessPictures,
                         ::testing::Values("1920x1080", "2400x1080", "2048x1536", "2560x1440",
                                           "2732x2048"));

}  // namespace
