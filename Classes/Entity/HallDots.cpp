/*
 * Reads the point coordinates out of the hall-path layout into a map by name. Both public
 * functions hand a collecting lambda to readPanel, which loads the layout, finds the panel and
 * lets the nodes go again. A missing layout or panel gives an empty map.
 */
#include "Entity/HallDots.h"

#include <string>

#include "engine/anim/LayoutReader.h"
#include "engine/core/Node.h"

namespace hall_dots {

namespace {
constexpr int kLastNamedDot = 30;

// The layout lives only while its points are read.
template <class Fn>
DotMap readPanel(Fn&& collect) {
    DotMap dots;
    engine::RefPtr<engine::Node> root(engine::LayoutReader::createNode(kLayout));
    if (!root) return dots;
    // The root may itself be the panel, so its own name is tested before its descendants are
    // searched.
    engine::Node* panel =
        root->getName() == kPanel ? root.get() : root->findDescendantByName(kPanel);
    if (panel) collect(*panel, dots);
    return dots;
}
}  // namespace

DotMap dotsByChildTag() {
    return readPanel([](engine::Node& panel, DotMap& dots) {
        for (const auto& child : panel.getChildren()) {
            // A child with tag 7 is stored as "Dot_7"; of two children with the same tag the later
            // one replaces the earlier.
            dots["Dot_" + std::to_string(child->getTag())] = child->getPosition();
        }
    });
}

DotMap dotsByName() {
    return readPanel([](engine::Node& panel, DotMap& dots) {
        for (int n = 0; n <= kLastNamedDot; ++n) {
            const std::string name = "Dot_" + std::to_string(n);
            if (engine::Node* dot = panel.findDescendantByName(name))
                dots[name] = dot->getPosition();
        }
    });
}

}  // namespace hall_dots
