// The atlas text is line based: a blank line ends a page, the next line names the next page's
// image, "key: value" lines describe the page until the first line without a colon, which
// names a region; the "key: value" lines after it describe that region.
#include "engine/anim/AtlasReader.h"

#include <charconv>
#include <vector>

namespace engine {
namespace {

// Builds the atlas in one pass over the lines, with inPage_ and inRegion_ telling what the current
// line belongs to. parse hands each line to readLine, which opens a page or region or passes a
// "key: value" pair to the reader for whichever is open, and values land in the last page or
// region added. A region is checked when it ends, in finishRegion. The first fault is kept in
// fault_ and the false that comes with it ends the pass. No state is reset at the end, so a parser
// serves one text.
std::string trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    // Spaces inside the text are kept. Dropping "\r" makes files with Windows line ends read the
    // same, and their blank lines count as blank.
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The result has at least one part: an empty value gives one empty string, so front() can be
// called on it. Empty parts are kept too: "1,,2" gives three, which lets numbers refuse it.
std::vector<std::string> splitCommas(const std::string& value) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma; (comma = value.find(',', start)) != std::string::npos; start = comma + 1) {
        parts.push_back(trim(value.substr(start, comma - start)));
    }
    parts.push_back(trim(value.substr(start)));
    return parts;
}

class AtlasParser {
public:
    explicit AtlasParser(const std::string& fileName) : fileName_(fileName) {}
    std::optional<AtlasData> parse(const std::string& text, std::string& fault);

private:
    bool readLine(const std::string& raw);
    bool readPair(const std::string& key, const std::string& value);
    bool readPageKey(const std::string& key, const std::string& value);
    bool readRegionKey(const std::string& key, const std::string& value);
    bool readRotate(const std::string& value);
    void storeRegionNumbers(const std::string& key, const int* v);
    bool numbers(const std::string& key, const std::string& value, size_t count, int* out);
    bool finishRegion();
    bool fail(const std::string& what);

    std::string fileName_;
    int lineNumber_ = 0;
    // The line that named the open region, kept so that a fault found at its end can point back to
    // it.
    int regionLine_ = 0;
    bool inPage_ = false;
    bool inRegion_ = false;
    bool hasSize_ = false, hasOrig_ = false;
    AtlasData data_;
    std::string fault_;
};

std::optional<AtlasData> AtlasParser::parse(const std::string& text, std::string& fault) {
    size_t start = 0;
    // With `<=`, an empty text still counts as one blank line, and a text ending in a newline gets
    // one extra blank line, which does no harm. Without a final newline, start ends up at size + 1
    // and the loop stops.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++lineNumber_;
        if (!readLine(text.substr(start, end - start))) break;
        start = end + 1;
    }
    // The text may end without a blank line, so the last region is still open here and has not
    // been checked. If it is already closed, the call does nothing.
    if (fault_.empty()) finishRegion();
    if (fault_.empty() && data_.pages.empty()) fail("no page in the file");
    if (!fault_.empty()) {
        fault = fault_;
        return std::nullopt;
    }
    return std::move(data_);
}

bool AtlasParser::readLine(const std::string& raw) {
    const std::string line = trim(raw);
    if (line.empty()) {
        if (!finishRegion()) return false;
        inPage_ = false;
        return true;
    }
    const size_t colon = line.find(':');
    // The first colon splits the line, so a value may hold further colons but a page or region
    // name may not: "a:b" is read as key "a" with value "b".
    if (colon != std::string::npos) {
        return readPair(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    // This must come before the push_back below, because finishRegion checks data_.regions.back().
    if (!finishRegion()) return false;
    if (!inPage_) {
        data_.pages.push_back({});
        data_.pages.back().name = line;
        inPage_ = true;
        return true;
    }
    data_.regions.push_back({});
    data_.regions.back().name = line;
    // The newest page is the open one, so its index is the count less one: with three pages read
    // so far, the region gets page 2.
    data_.regions.back().page = static_cast<int>(data_.pages.size()) - 1;
    inRegion_ = true;
    regionLine_ = lineNumber_;
    hasSize_ = hasOrig_ = false;
    return true;
}

bool AtlasParser::readPair(const std::string& key, const std::string& value) {
    if (!inPage_) return fail("'" + key + "' comes before any page name");
    return inRegion_ ? readRegionKey(key, value) : readPageKey(key, value);
}

bool AtlasParser::readPageKey(const std::string& key, const std::string& value) {
    AtlasPage& page = data_.pages.back();
    if (key == "size") {
        int size[2];
        if (!numbers(key, value, 2, size)) return false;
        page.width = size[0];
        page.height = size[1];
    } else if (key == "format") {
        page.format = value;
    } else if (key == "filter") {
        // Just the first of the two filter names decides: "Nearest,Linear" turns smoothing off,
        // while "Linear,Nearest" or a mipmap name first leaves it on.
        page.linearFilter = splitCommas(value).front() != "Nearest";
    } else if (key == "repeat") {
        page.repeat = value;
    }
    // Other page keys (premultiplied alpha, scale) do not change how we draw.
    return true;
}

bool AtlasParser::readRegionKey(const std::string& key, const std::string& value) {
    if (key == "rotate") return readRotate(value);
    const bool known = key == "xy" || key == "size" || key == "orig" || key == "offset" ||
                       key == "index" || key == "bounds" || key == "offsets";
    if (!known) return true;  // split, pad and the like: not drawn by us
    // How many numbers the key must have: one for index, four for the combined forms and two for
    // the rest.
    const size_t count = key == "index" ? 1 : key == "bounds" || key == "offsets" ? 4 : 2;
    int v[4];
    if (!numbers(key, value, count, v)) return false;
    storeRegionNumbers(key, v);
    return true;
}

// The one-line forms: bounds = xy + size, offsets = offset + orig.
void AtlasParser::storeRegionNumbers(const std::string& key, const int* v) {
    AtlasRegion& region = data_.regions.back();
    // Points at the width and height pair. For bounds "2,3,40,50" it skips the position and
    // second[0] is 40; for size "40,50" it is v itself and second[0] is again 40.
    const int* second = key == "bounds" || key == "offsets" ? v + 2 : v;
    if (key == "xy" || key == "bounds") region.x = v[0], region.y = v[1];
    if (key == "offset" || key == "offsets") region.offsetX = v[0], region.offsetY = v[1];
    if (key == "size" || key == "bounds") {
        region.width = second[0];
        region.height = second[1];
        hasSize_ = true;
    }
    if (key == "orig" || key == "offsets") {
        region.originalWidth = second[0];
        region.originalHeight = second[1];
        hasOrig_ = true;
    }
    if (key == "index") region.index = v[0];
}

// Regions are either upright or turned by a quarter, so other angles such as 180 or 270 are a
// fault rather than being drawn wrongly.
bool AtlasParser::readRotate(const std::string& value) {
    if (value == "true" || value == "90") {
        data_.regions.back().rotated = true;
        return true;
    }
    if (value == "false" || value == "0") return true;
    return fail("rotate '" + value + "' is not true, false, 0 or 90");
}

// Needs exactly `count` whole numbers. On failure `out` may be partly filled, so callers read into
// a local array and use it after a true result.
bool AtlasParser::numbers(const std::string& key, const std::string& value, size_t count,
                          int* out) {
    const std::vector<std::string> parts = splitCommas(value);
    bool good = parts.size() == count;
    for (size_t i = 0; good && i < count; ++i) {
        const char* first = parts[i].data();
        const char* last = first + parts[i].size();
        const auto [end, error] = std::from_chars(first, last, out[i]);
        // from_chars stops at the first character that does not fit, so `end == last` refuses
        // "12px" and "1.5". A number too big for an int comes back as an error.
        good = error == std::errc() && end == last && first != last;
    }
    if (!good)
        fail("'" + key + "' needs " + std::to_string(count) + " whole numbers, not '" + value +
             "'");
    return good;
}

bool AtlasParser::finishRegion() {
    if (!inRegion_) return true;
    // Cleared before the checks, so a second call, as after several blank lines, does nothing.
    inRegion_ = false;
    AtlasRegion& region = data_.regions.back();
    if (!hasSize_ || region.width <= 0 || region.height <= 0) {
        lineNumber_ = regionLine_;
        return fail("region '" + region.name + "' has no size");
    }
    // With no original size given, the picture counts as untrimmed and its full size is the packed
    // size.
    if (!hasOrig_) {
        region.originalWidth = region.width;
        region.originalHeight = region.height;
    }
    return true;
}

// Returns false so that callers can write `return fail(...)`. A later fault does not replace the
// first.
bool AtlasParser::fail(const std::string& what) {
    if (fault_.empty()) fault_ = fileName_ + ": line " + std::to_string(lineNumber_) + ": " + what;
    return false;
}

}  // namespace

std::optional<AtlasData> parseAtlas(const std::string& text, const std::string& fileName,
                                    std::string& fault) {
    return AtlasParser(fileName).parse(text, fault);
}

}  // namespace engine
