// Names of the notifications the screens send each other.
#pragma once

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
