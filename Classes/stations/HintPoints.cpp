#include "stations/HintPoints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "frame/GTools.h"
#include "frame/UIGuideForm.h"

namespace snack {

engine::Vec2 middleOf(const engine::Node* area) {
    const engine::Rect box = GTools::toWorldRect(area);
    return {box.getMidX(), box.getMidY()};
}

engine::Vec2 rollCentreIn(const engine::Node* area) {
    if (!area) return {};
    const engine::Rect box = GTools::toWorldRect(area);
    const float rise = std::min(UIGuideForm::kRollRise, box.size.height);
    return {box.getMidX(), box.getMidY() - rise / 2};
}

engine::Vec2 fingerBringing(const engine::Node* tool, const engine::Node* workingPoint,
                            engine::Vec2 target) {
    return fingerBringing(tool, workingPoint, target, tool ? tool->getRotation() : 0);
}

engine::Vec2 fingerBringing(const engine::Node* tool, const engine::Node* workingPoint,
                            engine::Vec2 target, float degrees) {
    const engine::Node* parent = tool ? tool->getParent() : nullptr;
    if (!parent || !workingPoint) return target;
    // The working point's offset in the parent's space, turned on to `degrees` (rotations turn
    // clockwise) and taken back to world lengths.
    const engine::Vec2 at = tool->getPosition();
    const engine::Vec2 reach = parent->convertToNodeSpace(GTools::toWorldPoint(workingPoint)) - at;
    const float turn = (degrees - tool->getRotation()) * 3.14159265f / 180;
    const engine::Vec2 turned{reach.x * std::cos(turn) + reach.y * std::sin(turn),
                              -reach.x * std::sin(turn) + reach.y * std::cos(turn)};
    return target - (parent->convertToWorldSpace(at + turned) - parent->convertToWorldSpace(at));
}

}  // namespace snack
