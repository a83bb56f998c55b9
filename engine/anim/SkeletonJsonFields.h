// Typed reads of skeleton JSON members for the skeleton reader. A member that is there but of
// the wrong kind is a fault of the file: the reader throws SkeletonFormatError, which only
// travels inside the reader and is turned into "file: place: fault" at its entry point.
#pragma once

#include <rapidjson/document.h>

#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine::detail {

struct SkeletonFormatError {
    std::string place;
    std::string what;
};

[[noreturn]] void failAt(const std::string& place, const std::string& what);

// The member, or null when absent (a JSON null counts as absent).
[[nodiscard]] const rapidjson::Value* member(const rapidjson::Value& object, const char* key);
[[nodiscard]] float numberField(const rapidjson::Value& object, const char* key, float fallback,
                                const std::string& place);
[[nodiscard]] int intField(const rapidjson::Value& object, const char* key, int fallback,
                           const std::string& place);
[[nodiscard]] std::string textField(const rapidjson::Value& object, const char* key,
                                    const std::string& fallback, const std::string& place);
[[nodiscard]] std::string requiredText(const rapidjson::Value& object, const char* key,
                                       const std::string& place);
[[nodiscard]] bool boolField(const rapidjson::Value& object, const char* key, bool fallback,
                             const std::string& place);
// "rrggbbaa" or "rrggbb" in hexadecimal.
[[nodiscard]] SkeletonColor colorField(const rapidjson::Value& object, const char* key,
                                       const std::string& place);

// The value itself must be of that kind.
const rapidjson::Value& asObject(const rapidjson::Value& value, const std::string& place);
const rapidjson::Value& asArray(const rapidjson::Value& value, const std::string& place);

// "a.b" and "a[3]" for places.
[[nodiscard]] std::string child(const std::string& place, const std::string& key);
[[nodiscard]] std::string item(const std::string& place, size_t index);

}  // namespace engine::detail
