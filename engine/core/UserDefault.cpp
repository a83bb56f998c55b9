// The settings store: in-memory values, loading with recovery, and the crash-safe save.
#include "engine/core/UserDefault.h"

#include <unistd.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/detail/SettingsFile.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kFileName = "UserDefault.json";

// Without following links: a dangling link still takes the name.
bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::string freeAsideName(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(Clock::instance().nowSeconds());
    std::string name = base;
    for (int n = 2; exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

UserDefault& UserDefault::instance() {
    static UserDefault store;
    return store;
}

std::string UserDefault::filePath() const {
    return FileUtils::instance().getWritablePath() + kFileName;
}

void UserDefault::ensureLoaded() {
    if (!loaded_) load();
}

// The main file is normally the newest, but a main file set aside by an earlier run leaves
// only the backup; comparing generations picks the right one in every case.
void UserDefault::load() {
    loaded_ = true;
    savingBlocked_ = false;
    unsaved_ = false;
    values_.clear();
    generation_ = 0;
    mainIsGood_ = false;
    auto main = readCopy(filePath());
    auto backup = readCopy(backupPath());
    mainIsGood_ = main && main->damagedKeys.empty();
    const bool mainIsNewer = main && (!backup || main->generation >= backup->generation);
    if (mainIsNewer) std::swap(main, backup);
    // Now `backup` holds the newer copy and `main` the older one.
    if (!backup) return;
    generation_ = backup->generation;
    values_ = std::move(backup->values);
    if (!backup->damagedKeys.empty()) {
        repairEntries(backup->damagedKeys, main ? &main->values : nullptr);
        setAside(mainIsNewer ? filePath() : backupPath(), "has damaged entries");
        flush();
    }
}

// A damaged entry is treated like a damaged file, one entry at a time: the older copy's value
// when it has a good one, else the key's default.
void UserDefault::repairEntries(const std::vector<std::string>& keys,
                                const detail::SettingMap* older) {
    for (const std::string& key : keys) {
        const auto good =
            older != nullptr ? older->find(key) : detail::SettingMap::const_iterator{};
        if (older != nullptr && good != older->end()) {
            values_[key] = good->second;
            log("UserDefault: entry %s is damaged; the older copy's value is kept", key.c_str());
        } else {
            log("UserDefault: entry %s is damaged and has no good copy; it reads as unset",
                key.c_str());
        }
    }
}

std::optional<detail::SettingsSnapshot> UserDefault::readCopy(const std::string& path) {
    detail::SettingsFileRead file = detail::readSettingsFile(path);
    if (file.status == detail::SettingsFileRead::Status::Missing) return std::nullopt;
    if (file.status == detail::SettingsFileRead::Status::Unusable) {
        setAside(path, "cannot be used, " + file.problem);
        return std::nullopt;
    }
    detail::DecodedSettings decoded = detail::decodeSettings(file.bytes);
    if (!decoded.snapshot) setAside(path, "is corrupt (" + decoded.error + ")");
    return std::move(decoded.snapshot);
}

// Renamed, never deleted: whatever was in it may still be worth recovering by hand. A main file
// that cannot be moved out of the way is never replaced either: saving stops for this run.
void UserDefault::setAside(const std::string& path, const std::string& fault) {
    const std::string aside = freeAsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (!error) {
        log("UserDefault: %s %s; set aside as %s", path.c_str(), fault.c_str(), aside.c_str());
        return;
    }
    const bool isMain = path == filePath();
    log("UserDefault: %s %s and cannot be moved: %s%s", path.c_str(), fault.c_str(),
        error.message().c_str(), isMain ? "; not saving to it in this run" : "");
    if (isMain) savingBlocked_ = true;
}

// A hard link makes the backup without copying and without the main file ever being absent;
// where links are not supported the content is copied.
void UserDefault::keepBackup() {
    const std::string main = filePath();
    const std::string staged = backupPath() + ".tmp";
    ::unlink(staged.c_str());
    if (::link(main.c_str(), staged.c_str()) == 0) {
        if (::rename(staged.c_str(), backupPath().c_str()) == 0) return;
        ::unlink(staged.c_str());
    }
    detail::SettingsFileRead content = detail::readSettingsFile(main);
    if (content.status == detail::SettingsFileRead::Status::Read) {
        FileUtils::instance().writeStringToFileAtomically(backupPath(), content.bytes);
    }
}

bool UserDefault::flush() {
    ensureLoaded();
    if (savingBlocked_) return false;
    const std::string text = detail::encodeSettings({generation_ + 1, values_, {}});
    const std::string main = filePath();
    if (mainIsGood_ && exists(main)) keepBackup();
    std::string fault;
    if (!FileUtils::instance().writeStringToFileAtomically(main, text, &fault)) {
        noteSaveFailure(fault);
        return false;
    }
    ++generation_;
    mainIsGood_ = true;
    unsaved_ = false;
    if (failing_) log("UserDefault: saving to %s works again", main.c_str());
    failing_ = false;
    return true;
}

// A full disk fails every save until space is freed: one line when the run of failures starts.
void UserDefault::noteSaveFailure(const std::string& fault) {
    if (failing_) return;
    failing_ = true;
    log("UserDefault: cannot save (%s); the last good copy is kept and every later save tries "
        "again",
        fault.c_str());
}

void UserDefault::reload() {
    loaded_ = false;
    ensureLoaded();
}

void UserDefault::resetForTests() {
    loaded_ = false;
    savingBlocked_ = false;
    unsaved_ = false;
    failing_ = false;
    mainIsGood_ = false;
    generation_ = 0;
    values_.clear();
}

const detail::SettingValue* UserDefault::find(const std::string& key) {
    ensureLoaded();
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

template <class T>
T UserDefault::getNumber(const std::string& key, T defaultValue) {
    const detail::SettingValue* value = find(key);
    if (value == nullptr) return defaultValue;
    if (const auto* i = std::get_if<int>(value)) return static_cast<T>(*i);
    if (const auto* l = std::get_if<int64_t>(value)) return static_cast<T>(*l);
    if (const auto* f = std::get_if<float>(value)) return static_cast<T>(*f);
    if (const auto* d = std::get_if<double>(value)) return static_cast<T>(*d);
    return defaultValue;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const detail::SettingValue* value = find(key);
    const bool* b = value != nullptr ? std::get_if<bool>(value) : nullptr;
    return b != nullptr ? *b : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const detail::SettingValue* value = find(key);
    const int* i = value != nullptr ? std::get_if<int>(value) : nullptr;
    return i != nullptr ? *i : defaultValue;
}

int64_t UserDefault::getInteger64ForKey(const std::string& key, int64_t defaultValue) {
    const detail::SettingValue* value = find(key);
    if (value == nullptr) return defaultValue;
    if (const auto* i = std::get_if<int>(value)) return *i;
    if (const auto* l = std::get_if<int64_t>(value)) return *l;
    return defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    return getNumber(key, defaultValue);
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    return getNumber(key, defaultValue);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const detail::SettingValue* value = find(key);
    const std::string* s = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return s != nullptr ? *s : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    store(key, value);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    store(key, value);
}

void UserDefault::setInteger64ForKey(const std::string& key, int64_t value) {
    store(key, value);
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    store(key, value);
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    store(key, value);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, value);
}

void UserDefault::store(const std::string& key, detail::SettingValue value) {
    ensureLoaded();
    values_[key] = detail::narrowest(std::move(value));
    unsaved_ = true;
}

bool UserDefault::hasKey(const std::string& key) {
    return find(key) != nullptr;
}

std::optional<std::string> UserDefault::valueText(const std::string& key) {
    const detail::SettingValue* value = find(key);
    if (value == nullptr) return std::nullopt;
    return detail::settingText(*value);
}

bool UserDefault::setValueFromText(const std::string& key, const std::string& text) {
    const detail::SettingValue* current = find(key);
    if (current == nullptr) {
        store(key, detail::inferSettingFromText(text));
        return true;
    }
    auto parsed = detail::settingFromText(*current, text);
    if (!parsed) return false;
    store(key, std::move(*parsed));
    return true;
}

}  // namespace engine
