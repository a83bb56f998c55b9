// A settings store pointed at a fresh data folder, with the clock frozen so the names of
// set-aside files are known.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"

namespace testing_support {

class UserDefaultTest : public testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setWritablePath(dir.path());
        engine::Clock::instance().setVirtual(1'700'000'000);
        store.resetForTests();
    }
    void TearDown() override {
        store.resetForTests();
        engine::FileUtils::instance().resetForTests();
        engine::Clock::instance().setReal();
    }
    // Files in the data folder whose names start with the prefix.
    [[nodiscard]] std::vector<std::string> filesStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) found.push_back(name);
        }
        return found;
    }

    testing_support::TempDir dir;
    engine::UserDefault& store = engine::UserDefault::instance();
};

}  // namespace testing_support
