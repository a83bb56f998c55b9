// Entry point of the skeleton reader: JSON syntax first (with line and column), then the
// sections in the order they depend on each other.
#include "engine/anim/SkeletonJson.h"

#include <rapidjson/error/en.h>

#include "engine/anim/SkeletonJsonFields.h"
#include "engine/anim/SkeletonJsonParts.h"
#include "engine/core/FileUtils.h"
#include "engine/core/TextPosition.h"

namespace engine {
namespace {

// Turns skeleton text into a SkeletonData, or into null plus a message in `fault`.
// loadSkeletonJson fetches the text and hands it to parseSkeletonJson, which parses the JSON and
// lets readSections fill the data. Readers of the sections report trouble by throwing
// SkeletonFormatError, which is caught here and does not reach the caller.
std::string lineAndColumn(const std::string& text, size_t offset) {
    const TextPosition at = textPositionOf(text, offset);
    return "line " + std::to_string(at.line) + " column " + std::to_string(at.column);
}

void readSections(const rapidjson::Value& root, float scale, SkeletonData& data) {
    // member() answers null for anything but an object, so without this check readAnimations would
    // take a top-level array for a file with no animations.
    detail::asObject(root, "the top level");
    detail::readBones(root, scale, data);
    detail::readSlots(root, data);
    detail::readSkins(root, scale, data);
    detail::checkSetupAttachments(data);
    detail::readEvents(root, data);
    // Comes last because it looks up bones, slots, attachments and events by name in `data`.
    detail::readAnimations(root, scale, data);
}

}  // namespace

std::shared_ptr<SkeletonData> parseSkeletonJson(const std::string& text,
                                                const std::string& fileName, float scale,
                                                std::string& fault) {
    rapidjson::Document document;
    // Iterative parsing keeps its stack on the heap: a file of a million '[' cannot overflow it.
    // The readers below go no deeper than the format's own levels.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError()) {
        fault = fileName + ": " + lineAndColumn(text, document.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(document.GetParseError());
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->file = fileName;
    try {
        readSections(document, scale, *data);
    } catch (const detail::SkeletonFormatError& error) {
        fault = fileName + ": " + error.place + ": " + error.what;
        return nullptr;
    }
    return data;
}

std::shared_ptr<SkeletonData> loadSkeletonJson(const std::string& path, float scale,
                                               std::string& fault) {
    std::optional<std::string> text = FileUtils::instance().getStringFromFile(path);
    if (!text) {
        fault = path + ": the file is missing or unreadable";
        return nullptr;
    }
    return parseSkeletonJson(*text, path, scale, fault);
}

}  // namespace engine
