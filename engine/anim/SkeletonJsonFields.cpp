// Member reads with the place in every fault.
#include "engine/anim/SkeletonJsonFields.h"

#include <cctype>

namespace engine::detail {
namespace {

// Reads typed members out of JSON values for the section readers and turns every mismatch into a
// SkeletonFormatError. The typed reads go through member(), take the fallback when it finds
// nothing, and fail when the value has the wrong type. Callers build `place` with child() and
// item() while descending, so a fault names the exact spot.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Channel `i` (0..3) of a hex colour text as 0..1; -1 when it is not two hex digits.
float channel(const std::string& hex, size_t i) {
    // The caller must make sure that both digits exist; nothing here checks the length.
    const int high = hexDigit(hex[2 * i]), low = hexDigit(hex[2 * i + 1]);
    // "80" gives 8 * 16 + 0 = 128, so about 0.502; "ff" gives exactly 1.
    return high < 0 || low < 0 ? -1.0f : static_cast<float>(high * 16 + low) / 255.0f;
}

}  // namespace

// Always throws, so code after a failed check can rely on the condition it tested.
void failAt(const std::string& place, const std::string& what) {
    throw SkeletonFormatError{place, what};
}

const rapidjson::Value* member(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    auto it = object.FindMember(key);
    // An explicit null counts as absent, so it gets the fallback in the typed reads and "is
    // missing" in requiredText.
    if (it == object.MemberEnd() || it->value.IsNull()) return nullptr;
    return &it->value;
}

float numberField(const rapidjson::Value& object, const char* key, float fallback,
                  const std::string& place) {
    const rapidjson::Value* value = member(object, key);
    if (!value) return fallback;
    if (!value->IsNumber()) failAt(place, std::string("'") + key + "' must be a number");
    return value->GetFloat();
}

int intField(const rapidjson::Value& object, const char* key, int fallback,
             const std::string& place) {
    const rapidjson::Value* value = member(object, key);
    if (!value) return fallback;
    // IsInt looks at how the number was parsed: 3 passes, while 3.0 is a floating-point value and
    // fails.
    if (!value->IsInt()) failAt(place, std::string("'") + key + "' must be a whole number");
    return value->GetInt();
}

std::string textField(const rapidjson::Value& object, const char* key, const std::string& fallback,
                      const std::string& place) {
    const rapidjson::Value* value = member(object, key);
    if (!value) return fallback;
    if (!value->IsString()) failAt(place, std::string("'") + key + "' must be a text");
    return value->GetString();
}

std::string requiredText(const rapidjson::Value& object, const char* key,
                         const std::string& place) {
    // Only absence is refused here; an empty text passes.
    if (!member(object, key)) failAt(place, std::string("'") + key + "' is missing");
    return textField(object, key, {}, place);
}

bool boolField(const rapidjson::Value& object, const char* key, bool fallback,
               const std::string& place) {
    const rapidjson::Value* value = member(object, key);
    if (!value) return fallback;
    if (!value->IsBool()) failAt(place, std::string("'") + key + "' must be true or false");
    return value->GetBool();
}

SkeletonColor colorField(const rapidjson::Value& object, const char* key,
                         const std::string& place) {
    const std::string hex = textField(object, key, "ffffffff", place);
    // Starting at 1 makes a six-digit colour opaque: "ff8000" gives 1, 0.502, 0 and an untouched
    // alpha of 1.
    float c[4] = {1, 1, 1, 1};
    const bool sized = hex.size() == 8 || hex.size() == 6;
    // `sized` also guards the loop, so channel() never sees a text of odd or unexpected length.
    for (size_t i = 0; sized && i < hex.size() / 2; ++i) c[i] = channel(hex, i);
    if (!sized || c[0] < 0 || c[1] < 0 || c[2] < 0 || c[3] < 0) {
        failAt(place, std::string("'") + key + "' must be a colour like \"ff8800ff\", not \"" +
                          hex + "\"");
    }
    return {c[0], c[1], c[2], c[3]};
}

// Hands back the same reference, so a caller can check and use a value in one expression. It stays
// valid only as long as the document does.
const rapidjson::Value& asObject(const rapidjson::Value& value, const std::string& place) {
    if (!value.IsObject()) failAt(place, "must be an object");
    return value;
}

const rapidjson::Value& asArray(const rapidjson::Value& value, const std::string& place) {
    if (!value.IsArray()) failAt(place, "must be an array");
    return value;
}

// An empty place adds no leading dot: child("", "bones") is "bones", and child("bones", "arm") is
// "bones.arm".
std::string child(const std::string& place, const std::string& key) {
    return place.empty() ? key : place + "." + key;
}

std::string item(const std::string& place, size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

}  // namespace engine::detail
