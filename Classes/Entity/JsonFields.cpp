#include "Entity/JsonFields.h"

#include "frame/QuillUtils.h"

namespace config {

int intField(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return 0;
    if (it->value.IsInt()) return it->value.GetInt();
    if (it->value.IsNumber()) return static_cast<int>(it->value.GetDouble());
    return 0;
}

std::string textField(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsString()) return {};
    return {it->value.GetString(), it->value.GetStringLength()};
}

std::vector<int> intListField(const rapidjson::Value& object, const char* key) {
    return quill::QuillUtils::SplitStringToInt(textField(object, key), ",");
}

}  // namespace config
