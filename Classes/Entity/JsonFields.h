// Field reading for table records: a missing or mistyped field reads as zero or empty, the way
// a record with a data error is tolerated.
#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace config {

int intField(const rapidjson::Value& object, const char* key);
std::string textField(const rapidjson::Value& object, const char* key);
std::vector<int> intListField(const rapidjson::Value& object, const char* key);

// Calls fn for every object of a top-level array; a null or non-array document gives nothing.
template <class Fn>
void forEachObject(const rapidjson::Value* document, Fn&& fn) {
    if (!document || !document->IsArray()) return;
    for (const auto& entry : document->GetArray()) {
        if (entry.IsObject()) fn(entry);
    }
}

}  // namespace config
