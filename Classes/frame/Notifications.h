// Names of the notifications the screens send each other, and the typed form of those whose
// object is more than a plain text: each has a payload struct that reads the object once, here,
// so no screen casts it. The object on the wire stays what the host and the game have always
// sent (an int, or nothing), which is what `toObject` writes and `from` reads.
#pragma once

#include <any>
#include <optional>
#include <utility>

#include "engine/core/NotificationCenter.h"

// Holds the names that notifications are posted and listened for under; using the constant on both
// sides turns a misspelt name into a build error instead of a message nobody hears.
inline constexpr const char* ENotify_Refresh = "ENotify_Refresh";
// Posted by Form when back is released in the hall, cleaning or station windows, which do not
// close themselves there.
inline constexpr const char* ENotify_Finish_GoBackMenu = "ENotify_Finish_GoBackMenu";
inline constexpr const char* ENotify_OpenDoor = "ENotify_OpenDoor";
inline constexpr const char* ENotify_CloseDoor = "ENotify_CloseDoor";
inline constexpr const char* ENotify_ShowRoleGuid = "ENotify_ShowRoleGuid";
inline constexpr const char* ENotify_Role_ShowSnake = "ENotify_Role_ShowSnake";
inline constexpr const char* ENotify_FinishPrepareWindowClean = "ENotify_FinishPrepareWindowClean";
inline constexpr const char* ENotify_Banner_Fresh = "ENotify_Banner_Fresh";
inline constexpr const char* ENotify_RateGame_Reward = "ENotify_RateGame_Reward";
inline constexpr const char* ENotify_IncentiveAd_Reward = "ENotify_IncentiveAd_Reward";
inline constexpr const char* ENotify_Round_Reward = "ENotify_Round_Reward";

namespace snack {

// "ENotify_Role_ShowSnake": with a seat, the customer there has finished eating; without one,
// the last station hands the job's snack to its customer.
struct ShowSnakeNotice {
    static constexpr const char* kName = ENotify_Role_ShowSnake;
    std::optional<int> seatDoneEating;

    [[nodiscard]] std::any toObject() const {
        return seatDoneEating ? std::any(*seatDoneEating) : std::any();
    }
    // Any other object is no news for the hall.
    [[nodiscard]] static std::optional<ShowSnakeNotice> from(const std::any& object) {
        if (const int* seat = std::any_cast<int>(&object)) return ShowSnakeNotice{*seat};
        if (!object.has_value()) return ShowSnakeNotice{};
        return std::nullopt;
    }
};

// "ENotify_FinishPrepareWindowClean": one task of the morning is done; `task` is its hint's tag
// in the window panel (8 for the window itself), none when the object was not a task.
struct WindowCleanNotice {
    static constexpr const char* kName = ENotify_FinishPrepareWindowClean;
    std::optional<int> task;

    [[nodiscard]] std::any toObject() const { return task ? std::any(*task) : std::any(); }
    [[nodiscard]] static std::optional<WindowCleanNotice> from(const std::any& object) {
        const int* task = std::any_cast<int>(&object);
        return WindowCleanNotice{task ? std::optional<int>(*task) : std::nullopt};
    }
};

// "ENotify_Banner_Fresh": the host's report on the banner (1 or more: the player touched it),
// or none when the game itself has just shown the banner.
struct BannerNotice {
    static constexpr const char* kName = ENotify_Banner_Fresh;
    std::optional<int> report;

    [[nodiscard]] bool touched() const { return report && *report >= 1; }
    [[nodiscard]] std::any toObject() const { return report ? std::any(*report) : std::any(); }
    [[nodiscard]] static std::optional<BannerNotice> from(const std::any& object) {
        const int* report = std::any_cast<int>(&object);
        return BannerNotice{report ? std::optional<int>(*report) : std::nullopt};
    }
};

template <class Notice>
void post(const Notice& notice) {
    engine::NotificationCenter::instance().post(Notice::kName, notice.toObject());
}

// `handler(const Notice&)` runs for every post of the notice's name whose object it can read.
template <class Notice, class Handler>
void observe(const void* target, Handler handler) {
    engine::NotificationCenter::instance().addObserver(
        target, Notice::kName, [handler = std::move(handler)](const std::any& object) {
            if (const std::optional<Notice> notice = Notice::from(object)) handler(*notice);
        });
}

}  // namespace snack
