// Loads effects through SDL_mixer once and keeps them with their pitched copies.
#include "engine/audio/detail/ChunkCache.h"

#include <cmath>

#include "engine/audio/detail/AudioPath.h"
#include "engine/audio/detail/Levels.h"
#include "engine/core/Log.h"

namespace engine::detail {

// Both find() and preload() go through load(), which resolves the name and decodes the file on a
// miss; find() then returns the original or a resampled copy from pitchedCopy(). The chunks stay
// owned by entries_, so a returned pointer is good only until unload() or clear() drops its entry.
// Failures are not cached, so the next call tries again.
Mix_Chunk* ChunkCache::find(const std::string& name, float pitch) {
    Entry* entry = load(name);
    if (entry == nullptr) return nullptr;
    const float speed = clampPitch(pitch);
    if (std::fabs(speed - 1.0f) < 0.005f) return entry->original.get();
    return pitchedCopy(*entry, speed, name);
}

bool ChunkCache::preload(const std::string& name) {
    return load(name) != nullptr;
}

void ChunkCache::unload(const std::string& name) {
    const std::string path = resolveAudioFile(name);
    if (!path.empty()) entries_.erase(path);
}

ChunkCache::Entry* ChunkCache::load(const std::string& name) {
    const std::string path = resolveAudioFile(name);
    if (path.empty()) {
        log("audio: no sound file '%s'", name.c_str());
        return nullptr;
    }
    if (const auto found = entries_.find(path); found != entries_.end()) return &found->second;
    ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) {
        log("audio: cannot decode '%s': %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    Entry& entry = entries_[path];
    entry.original = std::move(chunk);
    return &entry;
}

Mix_Chunk* ChunkCache::pitchedCopy(Entry& entry, float pitch, const std::string& name) {
    // The copy is made at the rounded pitch, so it does not depend on which request came first:
    // 1.228 and 1.234 both give key 123 and play at 1.23.
    const int key = static_cast<int>(std::lround(pitch * 100.0f));
    std::unique_ptr<PitchedChunk>& copy = entry.pitched[key];
    if (!copy) copy = PitchedChunk::make(*entry.original, static_cast<float>(key) / 100.0f);
    if (copy) return copy->chunk();
    // A failed conversion still leaves the sound; it only keeps its own pitch.
    log("audio: cannot change the pitch of '%s', played unchanged", name.c_str());
    // Removes the empty slot that operator[] made above.
    entry.pitched.erase(key);
    return entry.original.get();
}

}  // namespace engine::detail
