#include "data/SaveManage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/UserDefault.h"

namespace {
engine::UserDefault& store() {
    return engine::UserDefault::instance();
}
}  // namespace

int SaveManage::getIntSave(SAVE_ID id, int defaultValue) const {
    return store().getIntegerForKey(SaveMapping::getSaveKey(id), defaultValue);
}

int64_t SaveManage::getInt64Save(SAVE_ID id, int64_t defaultValue) const {
    return store().getInteger64ForKey(SaveMapping::getSaveKey(id), defaultValue);
}

bool SaveManage::getBoolSave(SAVE_ID id, bool defaultValue) const {
    return store().getBoolForKey(SaveMapping::getSaveKey(id), defaultValue);
}

float SaveManage::getFloatSave(SAVE_ID id, float defaultValue) const {
    return store().getFloatForKey(SaveMapping::getSaveKey(id), defaultValue);
}

bool SaveManage::setIntSave(SAVE_ID id, int value) {
    store().setIntegerForKey(SaveMapping::getSaveKey(id), value);
    return store().flush();
}

bool SaveManage::setInt64Save(SAVE_ID id, int64_t value) {
    store().setInteger64ForKey(SaveMapping::getSaveKey(id), value);
    return store().flush();
}

bool SaveManage::setBoolSave(SAVE_ID id, bool value) {
    store().setBoolForKey(SaveMapping::getSaveKey(id), value);
    return store().flush();
}

bool SaveManage::setFloatSave(SAVE_ID id, float value) {
    store().setFloatForKey(SaveMapping::getSaveKey(id), value);
    return store().flush();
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
