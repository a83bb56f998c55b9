// Handles stay unique on a reused channel, and old ones name nothing.
#include "engine/audio/detail/EffectHandles.h"

#include <gtest/gtest.h>

#include <set>

using engine::kNoEffect;
using engine::detail::EffectHandles;

// Checks that a handle names its channel only while it is the latest issued there and has not been
// retired. issue() gives a new nonzero handle each time, and channelOf() turns a live one back
// into its channel and others into -1. packedChannel() still reads the channel out of a stale
// handle, so it says nothing about whether the sound is live.
TEST(AudioEffectHandles, ReplayOnOneChannelGivesNewHandleAndStalesTheOld) {
    EffectHandles handles(4);
    const engine::EffectHandle first = handles.issue(2);
    const engine::EffectHandle second = handles.issue(2);
    EXPECT_NE(first, second);
    EXPECT_EQ(handles.channelOf(first), -1);
    EXPECT_EQ(handles.channelOf(second), 2);
    EXPECT_EQ(EffectHandles::packedChannel(first), 2);
}

TEST(AudioEffectHandles, RetiredHandleNamesNothing) {
    EffectHandles handles(4);
    const engine::EffectHandle kept = handles.issue(0);
    const engine::EffectHandle stopped = handles.issue(1);
    handles.retire(1);
    EXPECT_EQ(handles.channelOf(stopped), -1);
    EXPECT_EQ(handles.channelOf(kept), 0);
    handles.retireAll();
    EXPECT_EQ(handles.channelOf(kept), -1);
}

TEST(AudioEffectHandles, NeverZeroAndUniqueOverManyPlays) {
    EffectHandles handles(3);
    std::set<engine::EffectHandle> seen;
    // Cycles over three channels, so each is reused a thousand times without a handle repeating.
    for (int play = 0; play < 3000; ++play) {
        const engine::EffectHandle handle = handles.issue(play % 3);
        EXPECT_NE(handle, kNoEffect);
        EXPECT_TRUE(seen.insert(handle).second) << "handle " << handle << " given twice";
    }
}

TEST(AudioEffectHandles, ForeignValuesNameNothing) {
    EffectHandles handles(2);
    handles.issue(0);
    EXPECT_EQ(handles.channelOf(kNoEffect), -1);
    EXPECT_EQ(handles.channelOf((1u << EffectHandles::kChannelBits) | 7u), -1);  // no channel 7
    EXPECT_EQ(handles.channelOf(5u << EffectHandles::kChannelBits), -1);         // not yet issued
    // Two channels means 0 and 1 are valid; 2 is the first one past the end.
    EXPECT_EQ(handles.issue(2), kNoEffect);
    EXPECT_EQ(handles.issue(-1), kNoEffect);
}
