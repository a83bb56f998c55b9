// The catalogue of decorations, snacks, dish spots, desk routes, daily tasks, login rewards and
// ad positions, read once from their tables.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Entity/ConfigRecords.h"

class ItemList {
public:
    static ItemList* getInstance();

    [[nodiscard]] const DailyTask* getDailyTaskByDay(int day) const;
    [[nodiscard]] std::vector<const Decoration*> getDecorationByType(int type) const;
    [[nodiscard]] const Decoration* getDecorationByTypeAndIndex(int type, int index) const;
    [[nodiscard]] const Decoration* getDecorationByKey(const std::string& key) const;
    [[nodiscard]] const std::vector<Decoration>& getAllDecorations() const { return decorations_; }
    [[nodiscard]] const Pot* getPotByID(int id) const;
    [[nodiscard]] const DeskPath* getDeskPathByID(int id, int tag) const;
    [[nodiscard]] const Snacks* getSnacksByID(int id) const;
    [[nodiscard]] const std::vector<Snacks>& getAllSnacks() const { return snacks_; }
    [[nodiscard]] const LoginRewardItem* getLoginRewardByDay(int day) const;
    [[nodiscard]] const std::vector<LoginRewardItem>& getAllLoginRewards() const {
        return loginRewards_;
    }
    [[nodiscard]] const AdItem* getAdById(int id) const;
    [[nodiscard]] const AdItem* getAdByPos(const std::string& pos) const;

    // A login reward is due once a full day has passed since the last one, for seven days.
    [[nodiscard]] bool isLoginRewardAvailable() const;
    // Seconds since the epoch, 64 bits (an int saved by an earlier version reads as it was).
    [[nodiscard]] int64_t getLastLoginTime() const;
    [[nodiscard]] int getLoginDay() const;
    void saveLastLoginTime(int day, int64_t time);

    // The tables it is built from, one parsed document each (null reads as empty).
    struct Tables {
        const rapidjson::Value *loginReward = nullptr, *dailyTask = nullptr, *decoration = nullptr,
                               *pot = nullptr, *deskPath = nullptr, *snacks = nullptr,
                               *analyticsEvent = nullptr, *ad = nullptr;
    };
    ItemList(const Tables& tables, const std::map<std::string, engine::Vec2>& dots);

private:
    std::vector<LoginRewardItem> loginRewards_;
    std::map<int, DailyTask> dailyTasks_;
    std::vector<Decoration> decorations_;
    std::vector<Pot> pots_;
    std::vector<DeskPath> deskPaths_;
    std::vector<Snacks> snacks_;
    std::vector<AnalyticsEvent> events_;
    std::vector<AdItem> ads_;
};
