// Reading, checking and keeping parsed layout files.
#include "engine/anim/LayoutDocument.h"

#include <rapidjson/error/en.h>

#include <optional>

#include "engine/anim/TimelineReader.h"
#include "engine/core/FileUtils.h"
#include "engine/core/TextPosition.h"

namespace engine::detail {

namespace {

// The parser and every reader of a layout (nodes, timelines, the search by name) go down the
// file by recursion: a hostile file nested a million levels deep would run the stack out. The
// game's own layouts nest under 20 levels.
constexpr int kMaxNesting = 128;

// Where the first list or object opens a level beyond kMaxNesting, skipping strings as the
// parser reads them. Past a stray closing bracket the parser stops anyway, and so does this.
std::optional<size_t> tooDeepAt(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return i;
        } else if ((c == ']' || c == '}') && --depth < 0) {
            break;
        }
    }
    return std::nullopt;
}

// "line 3, column 14" of a byte offset.
std::string lineAndColumn(const std::string& text, size_t offset) {
    const TextPosition at = textPositionOf(text, offset);
    return "line " + std::to_string(at.line) + ", column " + std::to_string(at.column);
}

// Both faults here carry an empty place, since they concern the file as a whole.
void checkTopLevel(const rapidjson::Value& json, LayoutFault& fault) {
    LayoutProps top(json, "", fault);
    if (!json.IsObject()) {
        top.fail(nullptr, "expected an object with a \"root\" node");
        return;
    }
    if (!top.raw("root")) top.fail(nullptr, "missing \"root\"");
    // The value is not needed here. Asking for the key marks it as known, so that
    // rejectUnknownKeys lets it pass.
    top.raw("timelines");
    top.rejectUnknownKeys();
}
}  // namespace

LayoutDocuments& LayoutDocuments::instance() {
    static LayoutDocuments documents;
    return documents;
}

// The caller must pass an empty fault: one already filled makes a newly parsed good file come back
// null. The shared pointer keeps a document alive for its users after purge().
std::shared_ptr<const LayoutDocument> LayoutDocuments::open(const std::string& name,
                                                            LayoutFault& fault) {
    const std::string path = FileUtils::instance().fullPathForFilename(name);
    if (path.empty()) {
        fault = {"", "not found"};
        return nullptr;
    }
    // The resolved path is the key, so different names that lead to one file share one document.
    if (const auto it = cache_.find(path); it != cache_.end()) return it->second;
    std::shared_ptr<LayoutDocument> document = parse(path, fault);
    // A failure is not remembered, so the next open reads the file again and can succeed once it
    // is mended.
    if (!document) return nullptr;
    cache_.emplace(path, document);
    return document;
}

std::shared_ptr<LayoutDocument> LayoutDocuments::parse(const std::string& path,
                                                       LayoutFault& fault) {
    const std::optional<std::string> text = FileUtils::instance().getStringFromFile(path);
    if (!text) {
        fault = {"", "cannot be read"};
        return nullptr;
    }
    auto document = std::make_shared<LayoutDocument>();
    document->path = path;
    if (const std::optional<size_t> deep = tooDeepAt(*text)) {
        fault = {lineAndColumn(*text, *deep),
                 "lists and objects nested deeper than " + std::to_string(kMaxNesting) + " levels"};
        return nullptr;
    }
    document->json.Parse(text->c_str(), text->size());
    if (document->json.HasParseError()) {
        fault = {lineAndColumn(*text, document->json.GetErrorOffset()),
                 std::string("bad JSON: ") +
                     rapidjson::GetParseError_En(document->json.GetParseError())};
        return nullptr;
    }
    checkTopLevel(document->json, fault);
    if (fault.empty()) readTimeline(document->json, document->timeline, fault);
    return fault.empty() ? document : nullptr;
}

}  // namespace engine::detail
