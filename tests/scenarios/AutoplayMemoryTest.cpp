// [autoplay] the memory figures of the day lines: the heap in use follows what is allocated
// and freed, whether the blocks are small ones from the arenas or a big one mapped on its own,
// and the resident peak covers memory that was written to.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/autoplay/MemoryFigures.h"

namespace {

// Keeps the compiler from dropping an allocation nobody reads.
void keep(const void* p) {
    asm volatile("" : : "r"(p) : "memory");
}

struct Blocks {
    const char* name;
    std::size_t count;
    std::size_t bytes;
};

void PrintTo(const Blocks& b, std::ostream* out) {
    *out << b.name;
}

class HeapInUse : public testing::TestWithParam<Blocks> {};

TEST_P(HeapInUse, RisesByWhatIsHeldAndFallsWhenItIsFreed) {
    const Blocks& b = GetParam();
    const long heldKilobytes = static_cast<long>(b.count * b.bytes / 1024);
    const long before = autoplay::heapInUseKilobytes();
    ASSERT_GT(before, 0) << "the heap in use could not be read";

    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t i = 0; i < b.count; ++i) {
        blocks.emplace_back(new char[b.bytes]);
        std::memset(blocks.back().get(), 1, b.bytes);
        keep(blocks.back().get());
    }
    const long holding = autoplay::heapInUseKilobytes();
    EXPECT_GE(holding - before, heldKilobytes * 9 / 10) << b.name;
    EXPECT_GE(autoplay::peakKilobytes(), heldKilobytes) << b.name;

    blocks.clear();
    EXPECT_LT(autoplay::heapInUseKilobytes() - before, heldKilobytes / 10) << b.name;
}

INSTANTIATE_TEST_SUITE_P(Autoplay, HeapInUse,
                         testing::Values(Blocks{"SmallBlocks", 16 * 1024, 1024},
                                         Blocks{"OneBigBlock", 1, 32u << 20}),
                         [](const testing::TestParamInfo<Blocks>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
