// The walking paths of the customers: points in order along each path.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Entity/ConfigRecords.h"

class PathList {
public:
    static PathList* getInstance();
    // The points of one path sorted by their index.
    [[nodiscard]] std::vector<const Path*> getPathListByID(int pathID) const;

    // Built from a parsed table (tests pass their own).
    PathList(const rapidjson::Value* table, const std::map<std::string, engine::Vec2>& dots);

private:
    std::vector<Path> points_;
};
