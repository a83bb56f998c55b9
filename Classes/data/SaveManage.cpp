#include "data/SaveManage.h"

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
