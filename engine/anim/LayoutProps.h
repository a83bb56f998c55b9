// Typed reading of one node (or any object) of a layout file, with the place of every value
// ("root.children[2].size") so that a fault can say exactly where it is. The first fault wins:
// after it every read answers "absent" and the build stops. Keys nobody asked about are faults
// too (a misspelt key must not be ignored), except "comment", which is for people.
#pragma once

#include <rapidjson/document.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/ui/Widget.h"

namespace engine {

// The first fault met while reading one layout file.
struct LayoutFault {
    std::string place;
    std::string message;
    [[nodiscard]] bool empty() const { return message.empty(); }
};

// A picture named by a layout: a file, or a frame of a sprite sheet (loaded on first use).
struct LayoutImage {
    std::string name;
    ui::TextureResType type = ui::TextureResType::LOCAL;
};

class LayoutProps {
public:
    LayoutProps(const rapidjson::Value& object, std::string place, LayoutFault& fault);

    [[nodiscard]] bool has(const char* key) const;
    [[nodiscard]] bool ok() const { return fault_.empty(); }
    [[nodiscard]] const std::string& place() const { return place_; }
    // Shared with the readers of nested objects, so that the first fault anywhere wins.
    [[nodiscard]] LayoutFault& fault() const { return fault_; }
    [[nodiscard]] std::string placeOf(const char* key) const;
    // Records a fault at the key (or at the object itself with key null).
    void fail(const char* key, const std::string& message);

    // Each read marks the key as known; absent keys give nullopt without a fault.
    std::optional<std::string> text(const char* key);
    std::optional<bool> flag(const char* key);
    std::optional<float> number(const char* key);
    std::optional<float> number(const char* key, float low, float high);
    std::optional<int> integer(const char* key);
    std::optional<Vec2> pair(const char* key);
    std::optional<Size> size(const char* key);
    // A number for both, or [x, y].
    std::optional<Vec2> scale(const char* key);
    std::optional<Color3B> color(const char* key);
    // [r, g, b] or [r, g, b, a].
    std::optional<Color4B> color4(const char* key);
    // [left, top, right, bottom].
    std::optional<std::array<float, 4>> insets(const char* key);
    // The index of the name among `names`.
    std::optional<int> choice(const char* key, std::initializer_list<const char*> names);
    // A file name, or {"frame": name} with an optional "sheet" to load it from.
    std::optional<LayoutImage> image(const char* key);
    // The raw value, for nested objects and arrays (the key counts as known).
    const rapidjson::Value* raw(const char* key);

    // After everything was read: a fault for the first key nobody asked about.
    void rejectUnknownKeys();

private:
    const rapidjson::Value* find(const char* key);
    std::optional<float> element(const rapidjson::Value& array, unsigned i) const;

    const rapidjson::Value& object_;
    std::string place_;
    LayoutFault& fault_;
    std::set<std::string> known_;
};

}  // namespace engine
