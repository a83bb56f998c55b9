// Reads XML property lists with pugixml into PlistValue trees.
#include "engine/render/PropertyList.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/core/FileUtils.h"

namespace engine {
namespace {

// Builds a tree of PlistValue from property-list XML and converts its text to numbers and booleans
// on request. parsePropertyList picks the first element inside the plist root, and readValue
// chooses a reader by tag; readDict and readArray call it again for their children, hence this
// declaration ahead of them. The first failure fills `fault` and returns nullopt, which each level
// hands up unchanged, so a partial tree is never returned.
std::optional<PlistValue> readValue(const pugi::xml_node& node, std::string& fault);

// The element's path from the root, for faults ("plist/dict/dict[3]").
std::string placeOf(const pugi::xml_node& node) {
    std::string place = node.name();
    // The document node above the root is not an element, so the path begins at the root element.
    for (pugi::xml_node up = node.parent(); up && up.type() == pugi::node_element;
         up = up.parent()) {
        place = std::string(up.name()) + "/" + place;
    }
    return "<" + place + ">";
}

std::optional<PlistValue> readDict(const pugi::xml_node& node, std::string& fault) {
    PlistValue dict(PlistValue::Type::DICT);
    for (pugi::xml_node key = node.first_child(); key; key = key.next_sibling()) {
        if (key.type() != pugi::node_element) continue;
        if (std::strcmp(key.name(), "key") != 0) {
            fault = placeOf(key) + ": expected <key>";
            return std::nullopt;
        }
        // The value is the next element after the key, with anything between them, such as a
        // comment, skipped.
        pugi::xml_node value = key.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        if (!value) {
            fault = placeOf(key) + ": key '" + key.text().get() + "' has no value";
            return std::nullopt;
        }
        std::optional<PlistValue> parsed = readValue(value, fault);
        if (!parsed) return std::nullopt;
        dict.addEntry(key.text().get(), std::move(*parsed));
        // Standing on the value lets the loop's own step reach the next key: for key a, integer 1,
        // key b, it moves from the integer to b.
        key = value;
    }
    return dict;
}

std::optional<PlistValue> readArray(const pugi::xml_node& node, std::string& fault) {
    PlistValue array(PlistValue::Type::ARRAY);
    for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element) continue;
        std::optional<PlistValue> parsed = readValue(item, fault);
        if (!parsed) return std::nullopt;
        array.addItem(std::move(*parsed));
    }
    return array;
}

std::optional<PlistValue> readScalar(const pugi::xml_node& node, std::string& fault) {
    using T = PlistValue::Type;
    // As a std::string, the name is compared with each tag by content rather than by pointer.
    const std::string name = node.name();
    static const std::pair<const char*, T> kTypes[] = {
        {"string", T::STRING}, {"integer", T::INTEGER}, {"real", T::REAL},    {"date", T::DATE},
        {"data", T::DATA},     {"true", T::BOOLEAN},    {"false", T::BOOLEAN}};
    for (const auto& [tag, type] : kTypes) {
        if (name != tag) continue;
        PlistValue value(type);
        value.setText(node.text().get());
        value.setBool(name == "true");
        // Boolean elements carry their value in the tag, so this replaces the text set above and
        // asString gives "1" or "0".
        if (type == T::BOOLEAN) value.setText(name == "true" ? "1" : "0");
        return value;
    }
    fault = placeOf(node) + ": unknown element";
    return std::nullopt;
}

std::optional<PlistValue> readValue(const pugi::xml_node& node, std::string& fault) {
    if (std::strcmp(node.name(), "dict") == 0) return readDict(node, fault);
    if (std::strcmp(node.name(), "array") == 0) return readArray(node, fault);
    return readScalar(node, fault);
}

}  // namespace

double PlistValue::asDouble(double fallback) const {
    if (type_ == Type::BOOLEAN) return boolean_ ? 1 : 0;
    if (text_.empty()) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text_.c_str(), &end);
    // strtod leaves `end` at the start when it finds no number, so "abc" gives the fallback, while
    // "12px" gives 12.
    return end == text_.c_str() ? fallback : value;
}

int PlistValue::asInt(int fallback) const {
    const double value = asDouble(std::nan(""));
    // Written so that NaN fails too.
    if (!(value > std::numeric_limits<int>::min() - 1.0 &&
          value < std::numeric_limits<int>::max() + 1.0)) {
        return fallback;
    }
    return static_cast<int>(value);
}

bool PlistValue::asBool(bool fallback) const {
    if (type_ == Type::BOOLEAN) return boolean_;
    if (text_ == "true") return true;
    if (text_ == "false") return false;
    // Other text counts as true when its number is not zero; without a number, the fallback passes
    // through as 1 or 0 and comes back unchanged.
    return asDouble(fallback ? 1 : 0) != 0;
}

const PlistValue* PlistValue::find(const std::string& key) const {
    // Entries are searched in file order, and readDict appends repeated keys, so the first of them
    // wins.
    for (const auto& [name, value] : entries_) {
        if (name == key) return &value;
    }
    return nullptr;
}

std::optional<PlistValue> parsePropertyList(const std::string& xml, std::string& fault) {
    // The document owns the nodes that the readers walk, so it has to live until readValue
    // returns; the resulting tree holds its own copies of the strings.
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        fault = "XML error at byte " + std::to_string(parsed.offset) + ": " + parsed.description();
        return std::nullopt;
    }
    const pugi::xml_node root = doc.child("plist");
    if (!root) {
        fault = "no <plist> element";
        return std::nullopt;
    }
    // Only the first element is read; later siblings are ignored.
    pugi::xml_node top = root.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) {
        fault = "<plist> is empty";
        return std::nullopt;
    }
    return readValue(top, fault);
}

std::optional<PlistValue> loadPropertyList(const std::string& name, std::string& fault) {
    const std::optional<std::string> text = FileUtils::instance().getStringFromFile(name);
    if (!text) {
        fault = "cannot read the file";
        return std::nullopt;
    }
    return parsePropertyList(*text, fault);
}

}  // namespace engine
