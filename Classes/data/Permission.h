// Which decorations the player may use: bought or given ones are saved for good under the
// decoration's key; ones opened by a rewarded video last until the game restarts.
#pragma once

#include <set>
#include <string>

class Permission {
public:
    static Permission* getInstance();

    [[nodiscard]] bool isVideoUnlock(const std::string& key) const {
        return videoUnlocked_.contains(key);
    }
    void setVideoUnlock(const std::string& key) { videoUnlocked_.insert(key); }
    void resetVideoLocks() { videoUnlocked_.clear(); }

    [[nodiscard]] bool getItemPermission(const std::string& key) const;
    void unlockItemPermission(const std::string& key);
    void lockItemPermission(const std::string& key);
    void reset() {}

private:
    Permission() = default;
    std::set<std::string> videoUnlocked_;
};
