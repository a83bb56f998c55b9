// Where customers look up their walking routes.
#include "hall/RoleRoutes.h"

namespace {
// Resolves route ids into points through one switchable table, which is looked up afresh on each
// call, so a change affects later lookups only.
const ItemList* overrideTable = nullptr;
}

const ItemList& RoleRoutes::table() {
    return overrideTable ? *overrideTable : *ItemList::getInstance();
}

void RoleRoutes::useTable(const ItemList* table) {
    overrideTable = table;
}

std::vector<const Pot*> RoleRoutes::pointsOf(const DeskPath* path) {
    std::vector<const Pot*> points;
    if (!path) return points;
    for (int id : path->pots) {
        const Pot* pot = table().getPotByID(id);
        // Skipping the point would shift later ones against the per-step lists: in {4, 9, 7}
        // without 9, point 7 would take step 1's scale.
        if (!pot) return {};
        points.push_back(pot);
    }
    return points;
}

int RoleRoutes::entry(const std::vector<int>& list, int index, int fallback) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return fallback;
    return list[static_cast<size_t>(index)];
}
