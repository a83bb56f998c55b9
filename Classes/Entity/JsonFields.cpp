#include "Entity/JsonFields.h"

#include <cstdio>

#include "Entity/JsonReader.h"
#include "engine/core/Log.h"
#include "frame/QuillUtils.h"

namespace config {
namespace {

// Whole numbers beyond int arrive as int64 or uint64, huge ones as doubles.
bool fitsInt(const rapidjson::Value& number) {
    if (number.IsInt()) return true;
    if (!number.IsDouble()) return false;
    const double d = number.GetDouble();
    // The bounds lie one beyond the int range and are themselves excluded, because the later cast
    // cuts toward zero: 2147483647.5 still becomes 2147483647, while 2147483648.0 is refused.
    return d > -2147483649.0 && d < 2147483648.0;
}

std::string numberText(const rapidjson::Value& number) {
    // Whole numbers are printed from their integer form, since a double would round the last
    // digits of very large ones.
    if (number.IsInt64()) return std::to_string(number.GetInt64());
    if (number.IsUint64()) return std::to_string(number.GetUint64());
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", number.GetDouble());
    return text;
}

std::string idText(const rapidjson::Value& record) {
    const auto id = record.FindMember("ID");
    // The ID may itself be the number that does not fit, so it is checked before GetInt reads it.
    if (id == record.MemberEnd() || !id->value.IsInt()) return {};
    return " (ID " + std::to_string(id->value.GetInt()) + ")";
}

const RecordInProgress* reading = nullptr;

}  // namespace

RecordInProgress::RecordInProgress(const rapidjson::Value* document, size_t place,
                                   const rapidjson::Value& record)
    : outer_(reading), document_(document), place_(place), record_(record) {
    reading = this;
}

RecordInProgress::~RecordInProgress() {
    reading = outer_;
}

std::string RecordInProgress::current() {
    if (reading == nullptr) return {};
    return JsonReader::instance()->pathOf(reading->document_) + ": record " +
           std::to_string(reading->place_) + idText(reading->record_) + ": ";
}

bool recordNumbersFit(const rapidjson::Value* document, size_t place,
                      const rapidjson::Value& record) {
    // Looks at the record's direct members only and stops at the first number that does not fit,
    // so a record gets at most one log line.
    for (const auto& member : record.GetObject()) {
        if (!member.value.IsNumber() || fitsInt(member.value)) continue;
        engine::log(
            "config: %s: record %zu%s is left out: field \"%s\" is %s, beyond the int range",
            JsonReader::instance()->pathOf(document).c_str(), place, idText(record).c_str(),
            member.name.GetString(), numberText(member.value).c_str());
        return false;
    }
    return true;
}

int intField(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return 0;
    if (it->value.IsInt()) return it->value.GetInt();
    // Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. The range test has to come first,
    // because casting a double outside the int range is undefined.
    if (it->value.IsNumber() && fitsInt(it->value)) return static_cast<int>(it->value.GetDouble());
    return 0;
}

std::string textField(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsString()) return {};
    // The length is passed along so that a zero character inside the text does not cut it short.
    return {it->value.GetString(), it->value.GetStringLength()};
}

std::vector<int> intListField(const rapidjson::Value& object, const char* key) {
    std::string fault;
    std::vector<int> numbers =
        quill::QuillUtils::SplitStringToInt(textField(object, key), ",", &fault);
    if (!fault.empty()) {
        engine::log("config: %sfield \"%s\": %s", RecordInProgress::current().c_str(), key,
                    fault.c_str());
    }
    return numbers;
}

}  // namespace config
