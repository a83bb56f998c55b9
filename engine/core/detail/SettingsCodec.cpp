// The settings file: {"generation": N, "values": {"KEY": {"type": "int", "value": 5}, ...}}.
#include "engine/core/detail/SettingsCodec.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/detail/Utf8.h"

namespace engine::detail {
namespace {

// Indexed like SettingValue's alternatives.
constexpr std::array<std::string_view, 6> kTypeNames = {"bool",   "int",    "float",
                                                        "double", "string", "int64"};

using JsonWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// Joins several lambdas into one callable for std::visit. The visitors here have one lambda for
// each alternative's exact type, so a bool is not taken by the int overload.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// The pretty writer refuses NaN and infinities; the parser reads them back in this spelling.
void writeDouble(JsonWriter& writer, double number) {
    if (std::isfinite(number)) {
        writer.Double(number);
        return;
    }
    const std::string_view raw = std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    writer.RawValue(raw.data(), raw.size(), rapidjson::kNumberType);
}

void writeValue(JsonWriter& writer, const SettingValue& value) {
    std::visit(Overloaded{
                   [&](bool b) { writer.Bool(b); },
                   [&](int i) { writer.Int(i); },
                   [&](int64_t i) { writer.Int64(i); },
                   [&](float f) { writeDouble(writer, f); },
                   [&](double d) { writeDouble(writer, d); },
                   [&](const std::string& s) {
                       const std::string valid = validUtf8(s);
                       writer.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
                   },
               },
               value);
}

void writeEntry(JsonWriter& writer, const std::string& key, const SettingValue& value) {
    const std::string validKey = validUtf8(key);
    writer.Key(validKey.data(), static_cast<rapidjson::SizeType>(validKey.size()));
    writer.StartObject();
    writer.Key("type");
    // The name goes into the file and readTyped compares against the same spelling; changing one
    // here would make entries already saved under it read as damaged.
    const std::string_view type = kTypeNames[value.index()];
    writer.String(type.data(), static_cast<rapidjson::SizeType>(type.size()));
    writer.Key("value");
    writeValue(writer, value);
    writer.EndObject();
}

std::optional<SettingValue> readTyped(std::string_view type, const rapidjson::Value& value) {
    if (type == "bool" && value.IsBool()) return value.GetBool();
    if (type == "int" && value.IsInt()) return value.GetInt();
    if (type == "int64" && value.IsInt64()) return narrowest(value.GetInt64());
    if (type == "float" && value.IsNumber()) return static_cast<float>(value.GetDouble());
    if (type == "double" && value.IsNumber()) return value.GetDouble();
    if (type == "string" && value.IsString()) {
        return validUtf8({value.GetString(), value.GetStringLength()});
    }
    return std::nullopt;
}

std::optional<SettingValue> readEntry(const rapidjson::Value& entry) {
    if (!entry.IsObject()) return std::nullopt;
    const auto type = entry.FindMember("type");
    const auto value = entry.FindMember("value");
    // Both members must be present and the type must be a string before either is used; other
    // members are ignored.
    if (type == entry.MemberEnd() || value == entry.MemberEnd() || !type->value.IsString()) {
        return std::nullopt;
    }
    return readTyped({type->value.GetString(), type->value.GetStringLength()}, value->value);
}

DecodedSettings failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

void readValues(const rapidjson::Value& values, SettingsSnapshot& into) {
    for (const auto& member : values.GetObject()) {
        std::string key = validUtf8({member.name.GetString(), member.name.GetStringLength()});
        if (auto value = readEntry(member.value)) {
            // emplace keeps the first value when a name occurs twice in the file.
            into.values.emplace(std::move(key), std::move(*value));
        } else {
            // The key is logged before the next line moves it away.
            log("UserDefault: malformed entry %s", key.c_str());
            into.damagedKeys.push_back(std::move(key));
        }
    }
}

// Succeeds only when the whole text is one number in T's range: "12px" stops early, and a leading
// space or plus sign is refused. The parsing does not depend on the locale.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(number)) return std::nullopt;  // "inf" and "nan" are no numbers here
    }
    return number;
}

std::optional<bool> parseBool(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

template <class T>
std::string numberText(T number) {
    // to_chars without a precision gives the shortest digits that read back to the same value of
    // T. Calling it with the float itself matters: 0.1f gives "0.1", but widened to double it
    // would give 0.10000000149011612.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

SettingValue narrowest(SettingValue value) {
    if (const auto* wide = std::get_if<int64_t>(&value)) {
        if (*wide >= std::numeric_limits<int>::min() && *wide <= std::numeric_limits<int>::max())
            return static_cast<int>(*wide);
    }
    return value;
}

std::string encodeSettings(const SettingsSnapshot& snapshot) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    writer.Key("generation");
    writer.Uint64(snapshot.generation);
    writer.Key("values");
    writer.StartObject();
    for (const auto& [key, value] : snapshot.values) writeEntry(writer, key, value);
    writer.EndObject();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

DecodedSettings decodeSettings(std::string_view json) {
    // Iterative parsing keeps its stack on the heap: a file of a million '[' cannot overflow.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag;
    rapidjson::Document doc;
    // The size is passed because a string_view need not end in a zero byte. Content after the
    // top-level value counts as a parse error too.
    doc.Parse<kFlags>(json.data(), json.size());
    if (doc.HasParseError()) {
        return failure(std::string(rapidjson::GetParseError_En(doc.GetParseError())) +
                       " at offset " + std::to_string(doc.GetErrorOffset()));
    }
    if (!doc.IsObject()) return failure("the top level is not an object");
    const rapidjson::Value& root = doc;  // const iterators compare without ambiguity in C++20
    const auto generation = root.FindMember("generation");
    const auto values = root.FindMember("values");
    // Without a generation the copy could not be ranked against the other one when the store
    // loads, so the whole file is refused.
    if (generation == root.MemberEnd() || !generation->value.IsUint64()) {
        return failure("no generation number");
    }
    if (values == root.MemberEnd() || !values->value.IsObject()) return failure("no values");
    // From here on the file counts as usable: a bad entry only adds its key to damagedKeys and no
    // longer fails the decoding.
    SettingsSnapshot snapshot{generation->value.GetUint64(), {}, {}};
    readValues(values->value, snapshot);
    return {std::move(snapshot), {}};
}

std::string settingText(const SettingValue& value) {
    return std::visit(Overloaded{
                          [](bool b) { return std::string(b ? "true" : "false"); },
                          [](int i) { return std::to_string(i); },
                          [](int64_t i) { return std::to_string(i); },
                          [](float f) { return numberText(f); },
                          [](double d) { return numberText(d); },
                          [](const std::string& s) { return s; },
                      },
                      value);
}

std::optional<SettingValue> settingFromText(const SettingValue& like, std::string_view text) {
    auto wrap = [](auto parsed) -> std::optional<SettingValue> {
        if (!parsed) return std::nullopt;
        return SettingValue(*parsed);
    };
    return std::visit(
        Overloaded{
            [&](bool) { return wrap(parseBool(text)); },
            [&](int) { return wrap(parseNumber<int>(text)); },
            [&](int64_t) { return wrap(parseNumber<int64_t>(text)); },
            [&](float) { return wrap(parseNumber<float>(text)); },
            [&](double) { return wrap(parseNumber<double>(text)); },
            [&](const std::string&) { return std::optional<SettingValue>(std::string(text)); },
        },
        like);
}

// The order decides the type, since "12" would also parse as a double. "3000000000" overflows int
// and becomes a double, "1e3" becomes the double 1000, and "nan" stays a string. A float is never
// inferred.
SettingValue inferSettingFromText(std::string_view text) {
    if (auto b = parseBool(text)) return *b;
    if (auto i = parseNumber<int>(text)) return *i;
    if (auto d = parseNumber<double>(text)) return *d;
    return std::string(text);
}

}  // namespace engine::detail
