// Where customers look up their walking routes (desk paths and the points they pass): the
// hall's shipped tables, or a small hall of a test's own.
#pragma once

#include <vector>

#include "Entity/ItemList.h"

class RoleRoutes {
public:
    // The catalogue in use: the one set by `useTable`, else the shipped one.
    [[nodiscard]] static const ItemList& table();
    // Null goes back to the shipped tables. The table must outlive every customer using it.
    static void useTable(const ItemList* table);

    // The points of a route in path order. An unknown route, or one naming a point the hall
    // lacks, gives no points: the customer then stands still rather than walk a shifted route.
    [[nodiscard]] static std::vector<const Pot*> pointsOf(const DeskPath* path);
    // The entry of a per-step list, or `fallback` past its end (tables may be short).
    [[nodiscard]] static int entry(const std::vector<int>& list, int index, int fallback);
};
