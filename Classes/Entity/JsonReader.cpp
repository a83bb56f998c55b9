/*
 * Loads JSON tables from files and keeps the parsed documents by path. open returns a cached
 * document at once; otherwise it reads the file, parses the text and stores the result only if
 * both steps succeed. A failure is logged and tried again on the next call. The cache owns the
 * documents, so a pointer from open must not be used once purge or purgeAll has removed its entry.
 */
#include "Entity/JsonReader.h"

#include <rapidjson/error/en.h>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

std::unique_ptr<JsonReader::Document> JsonReader::parse(const std::string& text,
                                                        std::string* error) {
    auto document = std::make_unique<Document>();
    document->Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document->HasParseError()) {
        if (error) {
            *error = std::string(rapidjson::GetParseError_En(document->GetParseError())) +
                     " at offset " + std::to_string(document->GetErrorOffset());
        }
        return nullptr;
    }
    return document;
}

const JsonReader::Document* JsonReader::open(const std::string& path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
    const std::optional<std::string> text = engine::FileUtils::instance().getStringFromFile(path);
    if (!text) {
        engine::log("config: %s is missing", path.c_str());
        return nullptr;
    }
    std::string error;
    std::unique_ptr<Document> document = parse(*text, &error);
    if (!document) {
        engine::log("config: %s is not valid JSON: %s", path.c_str(), error.c_str());
        return nullptr;
    }
    // The map holds pointers to the documents, so the returned address stays the same when more
    // tables are added.
    return cache_.emplace(path, std::move(document)).first->second.get();
}

bool JsonReader::purge(const std::string& path) {
    return cache_.erase(path) > 0;
}

// Compares addresses only, so a document made by calling parse directly is not found and gets the
// general name.
std::string JsonReader::pathOf(const rapidjson::Value* document) const {
    for (const auto& [path, cached] : cache_) {
        if (cached.get() == document) return path;
    }
    return "a table";
}
