// Decoded effects, each file decoded once, with the pitched copies made of it. Files are keyed
// by the path they resolve to, so two names of one file share it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/detail/MixerChunk.h"

namespace engine::detail {

class ChunkCache {
public:
    ChunkCache() = default;
    ChunkCache(const ChunkCache&) = delete;
    ChunkCache& operator=(const ChunkCache&) = delete;

    // The file's sound at the pitch (clamped to an octave either way), decoded on first use.
    // Null, with a log line naming the file, when it is missing or cannot be decoded.
    Mix_Chunk* find(const std::string& name, float pitch);
    // Decodes the file now; false (logged) when it cannot be.
    bool preload(const std::string& name);
    // Freeing a chunk stops the channels that play it.
    void unload(const std::string& name);
    void clear() { entries_.clear(); }

private:
    struct Entry {
        ChunkPtr original;
        // By pitch in hundredths, so near-equal pitches share one copy.
        std::map<int, std::unique_ptr<PitchedChunk>> pitched;
    };
    Entry* load(const std::string& name);
    Mix_Chunk* pitchedCopy(Entry& entry, float pitch, const std::string& name);

    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine::detail
