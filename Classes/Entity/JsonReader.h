// Reads and caches the parsed JSON tables by path. A broken file is not cached and reads as null,
// so its catalogue comes up empty instead of taking the game down.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "frame/Singleton.h"

class JsonReader : public quill::Singleton<JsonReader> {
public:
    using Document = rapidjson::Document;

    // The cached document of that path, parsed on first use; null when missing or broken.
    const Document* open(const std::string& path);
    bool purge(const std::string& path);
    // The path a cached document was read from, for messages; "a table" for any other.
    [[nodiscard]] std::string pathOf(const rapidjson::Value* document) const;
    void purgeAll() { cache_.clear(); }

    // Parses text without recursion, so no nesting depth can exhaust the stack.
    static std::unique_ptr<Document> parse(const std::string& text, std::string* error);

private:
    std::map<std::string, std::unique_ptr<Document>> cache_;
};
