// Layout files as parsed JSON, read once per process and shared by every node tree and
// timeline made from them. A file is checked as a whole when it is first read (JSON, the top
// level, the timeline part), so a broken file is never kept.
#pragma once

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/LayoutProps.h"
#include "engine/anim/TimelineData.h"

namespace engine::detail {

struct LayoutDocument {
    std::string path;  // where the file search found it
    rapidjson::Document json;
    TimelineData timeline;
};

class LayoutDocuments {
public:
    static LayoutDocuments& instance();

    // Null, with the fault, when the file is missing or broken.
    std::shared_ptr<const LayoutDocument> open(const std::string& name, LayoutFault& fault);
    void purge() { cache_.clear(); }
    [[nodiscard]] size_t size() const { return cache_.size(); }

private:
    LayoutDocuments() = default;
    static std::shared_ptr<LayoutDocument> parse(const std::string& path, LayoutFault& fault);

    std::unordered_map<std::string, std::shared_ptr<const LayoutDocument>> cache_;
};

}  // namespace engine::detail
