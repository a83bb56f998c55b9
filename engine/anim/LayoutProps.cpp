// Typed reads of layout keys, each fault with its place.
#include "engine/anim/LayoutProps.h"

#include <cmath>

#include "engine/render/SpriteFrameCache.h"

namespace engine {

// Reads typed values from one JSON object and records the first thing wrong with it. The typed
// readers get their value through find, which also notes the key as known. A missing key gives an
// empty result without a fault, a wrong value gives an empty result with one, and callers tell the
// two apart with ok(). The fault is shared with the caller and with nested readers, and once it is
// set further reads come back empty. rejectUnknownKeys has to run after all the reads, since it
// refuses any key not asked for by then.
LayoutProps::LayoutProps(const rapidjson::Value& object, std::string place, LayoutFault& fault)
    : object_(object), place_(std::move(place)), fault_(fault) {
    // Lets any object carry a "comment" key without it being refused as unknown.
    known_.insert("comment");
}

// Does not mark the key as known, unlike find: a key tested here but never read is still refused
// by rejectUnknownKeys.
bool LayoutProps::has(const char* key) const {
    return object_.IsObject() && object_.HasMember(key);
}

// Place "root" with key "size" gives "root.size", an empty place gives "size", and a null key
// means the object itself.
std::string LayoutProps::placeOf(const char* key) const {
    if (!key) return place_;
    return place_.empty() ? std::string(key) : place_ + "." + key;
}

void LayoutProps::fail(const char* key, const std::string& message) {
    // The first fault stays, as later ones may only follow from it.
    if (!fault_.empty()) return;
    fault_.place = placeOf(key);
    fault_.message = message;
}

const rapidjson::Value* LayoutProps::find(const char* key) {
    // Noted before the lookup, so asking is enough to make a key known, whether or not it is
    // present.
    known_.insert(key);
    if (!ok() || !object_.IsObject()) return nullptr;
    const auto it = object_.FindMember(key);
    return it == object_.MemberEnd() ? nullptr : &it->value;
}

const rapidjson::Value* LayoutProps::raw(const char* key) {
    return find(key);
}

void LayoutProps::rejectUnknownKeys() {
    if (!ok() || !object_.IsObject()) return;
    for (const auto& member : object_.GetObject()) {
        const std::string key = member.name.GetString();
        if (!known_.contains(key)) {
            fail(key.c_str(), "unknown key \"" + key + "\"");
            return;
        }
    }
}

// ---------------------------------------------------------------- scalars

std::optional<std::string> LayoutProps::text(const char* key) {
    const rapidjson::Value* v = find(key);
    if (!v) return std::nullopt;
    if (!v->IsString()) {
        fail(key, "expected a string");
        return std::nullopt;
    }
    // The length is passed along so that a string holding an escaped zero character is not cut
    // short there.
    return std::string(v->GetString(), v->GetStringLength());
}

std::optional<bool> LayoutProps::flag(const char* key) {
    const rapidjson::Value* v = find(key);
    if (!v) return std::nullopt;
    if (!v->IsBool()) {
        fail(key, "expected true or false");
        return std::nullopt;
    }
    return v->GetBool();
}

std::optional<float> LayoutProps::number(const char* key) {
    const rapidjson::Value* v = find(key);
    if (!v) return std::nullopt;
    if (!v->IsNumber()) {
        fail(key, "expected a number");
        return std::nullopt;
    }
    return static_cast<float>(v->GetDouble());
}

std::optional<float> LayoutProps::number(const char* key, float low, float high) {
    const std::optional<float> n = number(key);
    // Both limits are allowed: with 0 and 255, 255 passes and 256 is a fault. The message prints
    // the limits as whole numbers, so fractional limits would show cut off.
    if (n && (*n < low || *n > high)) {
        fail(key, "expected a number from " + std::to_string(static_cast<int>(low)) + " to " +
                      std::to_string(static_cast<int>(high)));
        return std::nullopt;
    }
    return n;
}

std::optional<int> LayoutProps::integer(const char* key) {
    const rapidjson::Value* v = find(key);
    if (!v) return std::nullopt;
    // The way the number is written counts: 3 passes, but 3.0 is parsed as a double and refused,
    // as is a value beyond 32 bits.
    if (!v->IsInt()) {
        fail(key, "expected a whole number");
        return std::nullopt;
    }
    return v->GetInt();
}

// Gives the position of the text in `names`, so the order of that list is part of the caller's
// contract: with "left", "center", "right", the text "right" gives 2.
std::optional<int> LayoutProps::choice(const char* key, std::initializer_list<const char*> names) {
    const std::optional<std::string> name = text(key);
    if (!name) return std::nullopt;
    int index = 0;
    std::string all;
    for (const char* candidate : names) {
        if (*name == candidate) return index;
        // This also advances index. The test sees the old value, so the first name gets no comma
        // before it.
        all += (index++ ? ", " : "") + std::string(candidate);
    }
    fail(key, "expected one of " + all + " (not \"" + *name + "\")");
    return std::nullopt;
}

// ---------------------------------------------------------------- arrays

std::optional<float> LayoutProps::element(const rapidjson::Value& array, unsigned i) const {
    // Accepts any kind of value and gives nothing for a non-array, so callers need not check the
    // type first.
    if (!array.IsArray() || i >= array.Size() || !array[i].IsNumber()) return std::nullopt;
    return static_cast<float>(array[i].GetDouble());
}

std::optional<Vec2> LayoutProps::pair(const char* key) {
    const rapidjson::Value* v = find(key);
    if (!v) return std::nullopt;
    const auto x = element(*v, 0), y = element(*v, 1);
    // The order matters: Size() may be called on arrays alone, and x and y are set just when the
    // value is one. The length test then refuses a third element.
    if (!x || !y || v->Size() != 2) {
        fail(key, "expected [x, y] (two numbers)");
        return std::nullopt;
    }
    return Vec2(*x, *y);
}

std::optional<Size> LayoutProps::size(const char* key) {
    const rapidjson::Value* v = find(key);
    if (!v) return std::nullopt;
    const auto w = element(*v, 0), h = element(*v, 1);
    if (!w || !h || v->Size() != 2 || *w < 0 || *h < 0) {
        fail(key, "expected [width, height] (two numbers, not negative)");
        return std::nullopt;
    }
    return Size(*w, *h);
}

std::optional<Vec2> LayoutProps::scale(const char* key) {
    const rapidjson::Value* v = find(key);
    if (!v) return std::nullopt;
    // One number scales both axes: 1.5 gives (1.5, 1.5).
    if (v->IsNumber()) {
        const auto s = static_cast<float>(v->GetDouble());
        return Vec2(s, s);
    }
    const auto x = element(*v, 0), y = element(*v, 1);
    if (!x || !y || v->Size() != 2) {
        fail(key, "expected a number or [x, y]");
        return std::nullopt;
    }
    return Vec2(*x, *y);
}

std::optional<Color4B> LayoutProps::color4(const char* key) {
    const rapidjson::Value* v = find(key);
    if (!v) return std::nullopt;
    // The array test comes first because Size() needs an array. When shape is false the loop below
    // is skipped for the same reason.
    const bool shape = v->IsArray() && (v->Size() == 3 || v->Size() == 4);
    // The fourth value stays 255 when the file gives three, so [10, 20, 30] is fully opaque.
    uint8_t c[4] = {255, 255, 255, 255};
    for (unsigned i = 0; shape && i < v->Size(); ++i) {
        const auto channel = element(*v, i);
        // Checked before the cast below, which is undefined for a float out of range. 255.0
        // passes, 127.5 does not.
        if (!channel || *channel < 0 || *channel > 255 || std::floor(*channel) != *channel) {
            fail(key, "expected [r, g, b] or [r, g, b, a] (whole numbers 0 to 255)");
            return std::nullopt;
        }
        c[i] = static_cast<uint8_t>(*channel);
    }
    if (!shape) {
        fail(key, "expected [r, g, b] or [r, g, b, a] (whole numbers 0 to 255)");
        return std::nullopt;
    }
    return Color4B{c[0], c[1], c[2], c[3]};
}

std::optional<Color3B> LayoutProps::color(const char* key) {
    const rapidjson::Value* v = find(key);
    if (!v) return std::nullopt;
    // color4 would also take four values, and the alpha would then be dropped silently, so the
    // length is checked here first.
    if (!v->IsArray() || v->Size() != 3) {
        fail(key, "expected [r, g, b] (whole numbers 0 to 255)");
        return std::nullopt;
    }
    const std::optional<Color4B> c = color4(key);
    if (!c) return std::nullopt;
    return Color3B{c->r, c->g, c->b};
}

std::optional<std::array<float, 4>> LayoutProps::insets(const char* key) {
    const rapidjson::Value* v = find(key);
    if (!v) return std::nullopt;
    std::array<float, 4> out{};
    for (unsigned i = 0; i < 4; ++i) {
        const auto n = element(*v, i);
        // Size() is reached once element has succeeded, which proves an array. Five numbers
        // therefore fail on the first pass.
        if (!n || v->Size() != 4 || *n < 0) {
            fail(key, "expected [left, top, right, bottom] (four numbers, not negative)");
            return std::nullopt;
        }
        out[i] = *n;
    }
    return out;
}

// ---------------------------------------------------------------- pictures

std::optional<LayoutImage> LayoutProps::image(const char* key) {
    const rapidjson::Value* v = find(key);
    if (!v) return std::nullopt;
    if (v->IsString()) return LayoutImage{v->GetString(), ui::TextureResType::LOCAL};
    if (!v->IsObject()) {
        fail(key, "expected a file name or {\"frame\": name}");
        return std::nullopt;
    }
    // Works on the same fault with a longer place, so a bad frame name under "root.image" is
    // reported at "root.image.frame" and shows in this object's ok().
    LayoutProps picture(*v, placeOf(key), fault_);
    const std::optional<std::string> frame = picture.text("frame");
    const std::optional<std::string> sheet = picture.text("sheet");
    if (!frame && picture.ok()) picture.fail(nullptr, "expected {\"frame\": name}");
    picture.rejectUnknownKeys();
    // Past this point frame is set, since a missing one was made a fault above; the dereference at
    // the end relies on it.
    if (!ok()) return std::nullopt;
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    // The sheet is loaded now so that its frames are in the cache when the node looks one up by
    // name. Whether this frame exists is not checked here.
    if (sheet && !frames.isSpriteFramesWithFileLoaded(*sheet))
        frames.addSpriteFramesWithFile(*sheet);
    return LayoutImage{*frame, ui::TextureResType::PLIST};
}

}  // namespace engine
