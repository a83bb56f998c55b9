// Sprite-sheet frames. Format 0 writes numbers per key; 1 and 2 use "frame", "offset",
// "sourceSize" (and "rotated" in 2); 3 uses "textureRect", "spriteOffset", "spriteSourceSize",
// "textureRotated" and may list aliases.
#include "engine/render/detail/SpriteSheetReader.h"

#include "engine/render/detail/BraceText.h"

namespace engine::detail {
namespace {

// Converts a parsed property list into sheet data. The format number in the metadata picks the
// reader for each frame: one takes separate numbers, the other brace strings under key names that
// depend on the format. A failing reader leaves a short reason, to which the frame's name is
// added, and the first bad frame ends the whole read without a result.
const std::string* text(const PlistValue& dict, const char* key) {
    const PlistValue* value = dict.find(key);
    return value ? &value->asString() : nullptr;
}

bool readFormat0(const PlistValue& d, SheetFrame& f, std::string& fault) {
    static const char* kKeys[] = {"x", "y", "width", "height"};
    // Just these four keys are required; the offsets and original sizes below fall back to 0.
    for (const char* key : kKeys) {
        if (!d.find(key)) {
            fault = std::string("no '") + key + "'";
            return false;
        }
    }
    auto num = [&d](const char* key) { return d.find(key) ? d.find(key)->asFloat() : 0.f; };
    f.rect = {num("x"), num("y"), num("width"), num("height")};
    f.offset = {num("offsetX"), num("offsetY")};
    f.originalSize = {num("originalWidth"), num("originalHeight")};
    return true;
}

bool readBraced(const PlistValue& d, SheetFrame& f, std::string& fault, bool format3) {
    const char* rectKey = format3 ? "textureRect" : "frame";
    const std::string* rect = text(d, rectKey);
    // Empty both when the key is absent and when its text does not parse; rect tells the two apart
    // for the message.
    const auto parsedRect = rect ? parseBraceRect(*rect) : std::nullopt;
    if (!parsedRect) {
        fault = std::string(rect ? "bad '" : "no '") + rectKey + "'";
        return false;
    }
    f.rect = *parsedRect;
    const std::string* offset = text(d, format3 ? "spriteOffset" : "offset");
    const std::string* source = text(d, format3 ? "spriteSourceSize" : "sourceSize");
    // An absent offset or size takes a default value and is accepted, while one that is present
    // but malformed fails the frame.
    const auto parsedOffset = offset ? parseBracePoint(*offset) : std::optional<Vec2>(Vec2());
    const auto parsedSource = source ? parseBraceSize(*source) : std::optional<Size>(Size());
    if (!parsedOffset || !parsedSource) {
        fault = !parsedOffset ? "bad offset" : "bad source size";
        return false;
    }
    f.offset = *parsedOffset;
    f.originalSize = *parsedSource;
    const PlistValue* rotated = d.find(format3 ? "textureRotated" : "rotated");
    // An absent key means not rotated.
    f.rotated = rotated && rotated->asBool();
    return true;
}

void readAliases(const PlistValue& d, SheetFrame& f) {
    if (const PlistValue* aliases = d.find("aliases"); aliases && aliases->isArray()) {
        for (const PlistValue& alias : aliases->items()) f.aliases.push_back(alias.asString());
    }
}

int formatOf(const PlistValue& root) {
    const PlistValue* meta = root.find("metadata");
    const PlistValue* format = meta ? meta->find("format") : nullptr;
    // Without metadata or a format entry the sheet is read as format 0.
    return format ? format->asInt() : 0;
}

std::string textureFileOf(const PlistValue& root) {
    const PlistValue* meta = root.find("metadata");
    if (!meta) return {};
    // The real name wins when both are present.
    if (const PlistValue* real = meta->find("realTextureFileName")) return real->asString();
    if (const PlistValue* file = meta->find("textureFileName")) return file->asString();
    return {};
}

}  // namespace

namespace {

std::optional<SheetFrame> readFrame(const std::string& name, const PlistValue& entry, int format,
                                    std::string& fault) {
    SheetFrame frame{name, {}, false, {}, {}, {}};
    // For an entry that is no dictionary, the && below skips the readers and this reason stands.
    std::string why = entry.isDict() ? "" : "not a dictionary";
    // Formats 1 and 2 share one path and the same key names, so "rotated" is honoured in either.
    const bool ok = entry.isDict() && (format == 0 ? readFormat0(entry, frame, why)
                                                   : readBraced(entry, frame, why, format == 3));
    if (!ok) {
        // Gives, for example, "frame 'a.png': no 'textureRect'".
        fault = "frame '" + name + "': " + why;
        return std::nullopt;
    }
    // Done for every format; a frame without an "aliases" array keeps an empty list.
    readAliases(entry, frame);
    return frame;
}

}  // namespace

std::optional<SheetData> readSpriteSheet(const PlistValue& root, std::string& fault) {
    const PlistValue* frames = root.isDict() ? root.find("frames") : nullptr;
    if (!frames || !frames->isDict()) {
        fault = "no 'frames' dictionary";
        return std::nullopt;
    }
    const int format = formatOf(root);
    // Checked before the loop because readFrame would treat any number other than 0 and 3 like 1
    // or 2.
    if (format < 0 || format > 3) {
        fault = "unknown format " + std::to_string(format);
        return std::nullopt;
    }
    SheetData sheet{{}, textureFileOf(root)};
    for (const auto& [name, entry] : frames->entries()) {
        std::optional<SheetFrame> frame = readFrame(name, entry, format, fault);
        // Frames already read are dropped with the sheet, so callers never get a partial one.
        if (!frame) return std::nullopt;
        sheet.frames.push_back(std::move(*frame));
    }
    return sheet;
}

}  // namespace engine::detail
