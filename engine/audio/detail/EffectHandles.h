// Effect handles for a mixer that reuses its channel numbers. Each channel counts the sounds
// started on it; a handle packs that count with the channel, so it names one sound only, and a
// handle kept after its sound was stopped or its channel restarted no longer matches.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine::detail {

class EffectHandles {
public:
    static constexpr int kChannelBits = 8;
    static constexpr int kMaxChannels = 1 << kChannelBits;

    // At most kMaxChannels channels.
    explicit EffectHandles(int channels);

    // A new handle for a sound starting on the channel; the channel's previous handle goes stale.
    EffectHandle issue(int channel);
    // The channel the handle's sound was started on, or -1 when the handle is stale, was never
    // issued, or is kNoEffect.
    [[nodiscard]] int channelOf(EffectHandle handle) const;
    // The channel's sound was stopped: its handle goes stale.
    void retire(int channel);
    void retireAll();

    [[nodiscard]] int channelCount() const { return static_cast<int>(slots_.size()); }
    [[nodiscard]] static int packedChannel(EffectHandle handle);

private:
    struct Slot {
        // Sounds started on the channel so far, wrapping past 2^24 - 1 back to 1 (never 0, so
        // no handle is 0).
        uint32_t generation = 0;
        bool live = false;
    };
    std::vector<Slot> slots_;
};

}  // namespace engine::detail
