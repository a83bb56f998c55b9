// The settings store: typed key-value pairs that survive restarts, kept in one small JSON file
// in the writable folder. Writes stay in memory until flush(), which replaces the file
// atomically and keeps the previous good copy beside it, so neither a crash while saving nor
// a damaged file costs the player more than the last unsaved change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/detail/SettingsCodec.h"

namespace engine {

class UserDefault {
public:
    static UserDefault& instance();

    // A value of another type than asked for reads as the default, except that numbers widen:
    // the 64-bit getter also accepts ints, the float and double getters every number. A whole
    // number beyond int (a time after January 2038) reads as the int getter's default.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    int64_t getInteger64ForKey(const std::string& key, int64_t defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {});

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    // Saved as an "int" entry while the value fits one (so older versions of the game read it as
    // before), as "int64" beyond.
    void setInteger64ForKey(const std::string& key, int64_t value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    // The value as automation scripts write it ("true", "12", "0.5", the text itself).
    std::optional<std::string> valueText(const std::string& key);
    // Sets from script text, keeping the key's type if it has one (false when the text does
    // not fit that type); a new key gets a bool, int, double or string, in that order.
    bool setValueFromText(const std::string& key, const std::string& text);

    // Writes the whole store; false when the file could not be replaced, which is logged once
    // per run of failures (the last good copy stays on disk; the next flush tries again).
    bool flush();
    // Values set since the last flush that reached the disk.
    [[nodiscard]] bool hasUnsavedChanges() const { return unsaved_; }
    // Drops unsaved writes and reads the file again.
    void reload();
    // Forgets everything in memory; the next access reads the file under the current
    // writable path, which a test has usually just pointed somewhere fresh.
    void resetForTests();

    [[nodiscard]] std::string filePath() const;
    [[nodiscard]] std::string backupPath() const { return filePath() + ".bak"; }

private:
    UserDefault() = default;
    void ensureLoaded();
    void load();
    std::optional<detail::SettingsSnapshot> readCopy(const std::string& path);
    void repairEntries(const std::vector<std::string>& keys, const detail::SettingMap* older);
    void keepBackup();
    void noteSaveFailure(const std::string& fault);
    // `fault` reads on from the file's name: "is corrupt (...)".
    void setAside(const std::string& path, const std::string& fault);
    void store(const std::string& key, detail::SettingValue value);
    [[nodiscard]] const detail::SettingValue* find(const std::string& key);
    template <class T>
    T getNumber(const std::string& key, T defaultValue);

    bool loaded_ = false;
    // Only a main file known to be good may replace the backup.
    bool mainIsGood_ = false;
    // The main file could be neither used nor moved aside; replacing it could lose progress.
    bool savingBlocked_ = false;
    bool unsaved_ = false;
    bool failing_ = false;  // the last flush failed (its log line is out)
    uint64_t generation_ = 0;
    detail::SettingMap values_;
};

}  // namespace engine
