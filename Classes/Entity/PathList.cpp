/*
 * Loads the points of all walking paths into one list and picks out a single path on request. The
 * returned pointers lead into that list, which does not change after construction.
 */
#include "Entity/PathList.h"

#include <algorithm>

#include "Entity/ConfigDataCenter.h"
#include "Entity/HallDots.h"
#include "Entity/JsonFields.h"

PathList* PathList::getInstance() {
    static PathList* list =
        new PathList(ConfigDataCenter::instance()->path(), hall_dots::dotsByName());
    return list;
}

PathList::PathList(const rapidjson::Value* table, const std::map<std::string, engine::Vec2>& dots) {
    config::forEachObject(table, [&](const auto& e) {
        Path p = Path::from(e);
        // A dot that is not in the map leaves the point at its default position.
        if (auto it = dots.find(p.dot); it != dots.end()) p.position = it->second;
        points_.push_back(std::move(p));
    });
}

std::vector<const Path*> PathList::getPathListByID(int pathID) const {
    std::vector<const Path*> path;
    for (const Path& p : points_) {
        if (p.pathId == pathID) path.push_back(&p);
    }
    // The sort is stable, so points with the same index keep their table order.
    std::stable_sort(path.begin(), path.end(),
                     [](const Path* a, const Path* b) { return a->index < b->index; });
    return path;
}
