// Generation-counted effect handles.
#include "engine/audio/detail/EffectHandles.h"

#include <algorithm>

namespace engine::detail {
namespace {

// A handle holds the channel in its low 8 bits and a generation in the 24 above. issue() raises
// the channel's generation and marks its slot live. channelOf() accepts a handle only while the
// slot is live with that same generation, so retiring or restarting a channel is enough to turn
// its old handle away.
constexpr uint32_t kGenerationLimit = 1u << (32 - EffectHandles::kChannelBits);

}  // namespace

EffectHandles::EffectHandles(int channels)
    : slots_(static_cast<size_t>(std::clamp(channels, 0, kMaxChannels))) {}

EffectHandle EffectHandles::issue(int channel) {
    if (channel < 0 || channel >= channelCount()) return kNoEffect;
    Slot& slot = slots_[static_cast<size_t>(channel)];
    slot.generation = slot.generation + 1 == kGenerationLimit ? 1 : slot.generation + 1;
    slot.live = true;
    // Generation 5 on channel 3 gives 5 * 256 + 3 = 1283.
    return (slot.generation << kChannelBits) | static_cast<uint32_t>(channel);
}

int EffectHandles::channelOf(EffectHandle handle) const {
    const int channel = packedChannel(handle);
    // The low bits can name a channel up to 255, so the range is checked before indexing.
    if (handle == kNoEffect || channel >= channelCount()) return -1;
    const Slot& slot = slots_[static_cast<size_t>(channel)];
    const bool current = slot.live && (handle >> kChannelBits) == slot.generation;
    return current ? channel : -1;
}

void EffectHandles::retire(int channel) {
    if (channel >= 0 && channel < channelCount()) slots_[static_cast<size_t>(channel)].live = false;
}

void EffectHandles::retireAll() {
    for (Slot& slot : slots_) slot.live = false;
}

int EffectHandles::packedChannel(EffectHandle handle) {
    return static_cast<int>(handle & (kMaxChannels - 1));
}

}  // namespace engine::detail
