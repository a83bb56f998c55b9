#include "data/SaveManage.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/UserDefault.h"

namespace {
engine::UserDefault& store() {
    return engine::UserDefault::instance();
}

// A reserved or unknown id has no key: it reads as the default and is never written (all such
// ids would otherwise share the one empty key).
template <class T, class Read>
T readOr(SAVE_ID id, T fallback, Read read) {
    const std::string key = SaveMapping::getSaveKey(id);
    return key.empty() ? fallback : read(key);
}

template <class Write>
bool writeIfKeyed(SAVE_ID id, Write write) {
    const std::string key = SaveMapping::getSaveKey(id);
    if (key.empty()) return false;
    write(key);
    return store().flush();
}
}  // namespace

int SaveManage::getIntSave(SAVE_ID id, int defaultValue) const {
    return readOr(id, defaultValue, [&](const std::string& key) {
        return store().getIntegerForKey(key, defaultValue);
    });
}

int64_t SaveManage::getInt64Save(SAVE_ID id, int64_t defaultValue) const {
    return readOr(id, defaultValue, [&](const std::string& key) {
        return store().getInteger64ForKey(key, defaultValue);
    });
}

bool SaveManage::getBoolSave(SAVE_ID id, bool defaultValue) const {
    return readOr(id, defaultValue,
                  [&](const std::string& key) { return store().getBoolForKey(key, defaultValue); });
}

float SaveManage::getFloatSave(SAVE_ID id, float defaultValue) const {
    return readOr(id, defaultValue, [&](const std::string& key) {
        return store().getFloatForKey(key, defaultValue);
    });
}

bool SaveManage::setIntSave(SAVE_ID id, int value) {
    return writeIfKeyed(id, [&](const std::string& key) { store().setIntegerForKey(key, value); });
}

bool SaveManage::setInt64Save(SAVE_ID id, int64_t value) {
    return writeIfKeyed(id,
                        [&](const std::string& key) { store().setInteger64ForKey(key, value); });
}

bool SaveManage::setBoolSave(SAVE_ID id, bool value) {
    return writeIfKeyed(id, [&](const std::string& key) { store().setBoolForKey(key, value); });
}

bool SaveManage::setFloatSave(SAVE_ID id, float value) {
    return writeIfKeyed(id, [&](const std::string& key) { store().setFloatForKey(key, value); });
}

int SaveManage::getCoinsDue(const std::string& key) const {
    return std::max(0, store().getIntegerForKey(key, 0));
}

bool SaveManage::setCoinsDue(const std::string& key, int coins) {
    store().setIntegerForKey(key, std::max(0, coins));
    return store().flush();
}

int SaveManage::boundedSum(int a, int b) {
    const int64_t sum = int64_t{a} + b;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool SaveManage::addCoins(int coins) {
    return setIntSave(SAVE_ID_INT_COIN, boundedSum(getIntSave(SAVE_ID_INT_COIN, 0), coins));
}

int SaveManage::payCoinsDue(const std::string& key) {
    const int due = getCoinsDue(key);
    if (due == 0) return 0;
    const std::string coinKey = SaveMapping::getSaveKey(SAVE_ID_INT_COIN);
    store().setIntegerForKey(coinKey, boundedSum(store().getIntegerForKey(coinKey, 0), due));
    store().setIntegerForKey(key, 0);
    store().flush();  // both values in the one file written
    return due;
}
