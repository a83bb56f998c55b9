// Field reading for table records: a missing or mistyped field reads as zero or empty, the way
// a record with a data error is tolerated; a number beyond int leaves its record out. An item of
// a brace list that is no whole number reads in its place as atoi reads it, with a log line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace config {

int intField(const rapidjson::Value& object, const char* key);
std::string textField(const rapidjson::Value& object, const char* key);
std::vector<int> intListField(const rapidjson::Value& object, const char* key);

// A record holding a number that no int can hold is a table fault: false, with a log line
// naming the file, the record (its place, 1 first, and its ID) and the field. Fractions within
// the range are cut to whole numbers by intField, as before.
[[nodiscard]] bool recordNumbersFit(const rapidjson::Value* document, size_t place,
                                    const rapidjson::Value& record);

// The table and record being read, for the log line of a fault found inside a field (a brace
// list item that is no number): set by forEachObject while a record's reader runs.
class RecordInProgress {
public:
    RecordInProgress(const rapidjson::Value* document, size_t place,
                     const rapidjson::Value& record);
    ~RecordInProgress();
    RecordInProgress(const RecordInProgress&) = delete;
    RecordInProgress& operator=(const RecordInProgress&) = delete;

    // "config/Pot.json: record 3 (ID 12): ", or nothing when no table is being read.
    static std::string current();

private:
    const RecordInProgress* outer_;
    const rapidjson::Value* document_;
    size_t place_;
    const rapidjson::Value& record_;
};

// Calls fn for every usable object of a top-level array; a null or non-array document gives
// nothing.
template <class Fn>
void forEachObject(const rapidjson::Value* document, Fn&& fn) {
    if (!document || !document->IsArray()) return;
    size_t place = 0;
    for (const auto& entry : document->GetArray()) {
        ++place;
        if (!entry.IsObject() || !recordNumbersFit(document, place, entry)) continue;
        const RecordInProgress reading(document, place, entry);
        fn(entry);
    }
}

}  // namespace config
