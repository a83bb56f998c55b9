// Apple-style XML property lists (sprite sheets, particle definitions): a tree of dictionaries,
// arrays, strings, numbers and booleans. Dictionaries keep the order of the file.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class PlistValue {
public:
    enum class Type { STRING, INTEGER, REAL, BOOLEAN, DATE, DATA, ARRAY, DICT };

    PlistValue() = default;
    explicit PlistValue(Type type) : type_(type) {}

    [[nodiscard]] Type getType() const { return type_; }
    [[nodiscard]] bool isDict() const { return type_ == Type::DICT; }
    [[nodiscard]] bool isArray() const { return type_ == Type::ARRAY; }
    [[nodiscard]] bool isNumber() const { return type_ == Type::INTEGER || type_ == Type::REAL; }

    // Text as written in the file (strings, dates, base64 data, numbers).
    [[nodiscard]] const std::string& asString() const { return text_; }
    // Numbers, booleans (1/0) and numeric strings; `fallback` otherwise.
    [[nodiscard]] double asDouble(double fallback = 0) const;
    [[nodiscard]] float asFloat(float fallback = 0) const {
        return static_cast<float>(asDouble(fallback));
    }
    // The whole part of the number; `fallback` for what is no number or lies beyond int
    // ("1e30", "nan", "inf"), which no conversion could hold.
    [[nodiscard]] int asInt(int fallback = 0) const;
    [[nodiscard]] bool asBool(bool fallback = false) const;

    [[nodiscard]] const std::vector<PlistValue>& items() const { return items_; }
    [[nodiscard]] const std::vector<std::pair<std::string, PlistValue>>& entries() const {
        return entries_;
    }
    // The value of a dictionary key; null when absent or not a dictionary.
    [[nodiscard]] const PlistValue* find(const std::string& key) const;

    void setText(std::string text) { text_ = std::move(text); }
    void setBool(bool value) { boolean_ = value; }
    void addItem(PlistValue value) { items_.push_back(std::move(value)); }
    void addEntry(std::string key, PlistValue value) {
        entries_.emplace_back(std::move(key), std::move(value));
    }

private:
    Type type_ = Type::STRING;
    std::string text_;
    bool boolean_ = false;
    std::vector<PlistValue> items_;
    std::vector<std::pair<std::string, PlistValue>> entries_;
};

// The root value of a property list's text; empty, with the place and the fault in `fault`,
// when it is broken.
[[nodiscard]] std::optional<PlistValue> parsePropertyList(const std::string& xml,
                                                          std::string& fault);
// The same for a file found through the search paths.
[[nodiscard]] std::optional<PlistValue> loadPropertyList(const std::string& name,
                                                         std::string& fault);

}  // namespace engine
