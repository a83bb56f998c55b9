// Scenes (the root of what the director shows) and layers (full-window containers). Both place
// their bottom-left corner at their position and start at the design size.
#pragma once

#include "engine/core/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create() { return createAutoreleased<Scene>(); }
    bool init() override;
    [[nodiscard]] const char* typeName() const override { return "Scene"; }
    // A transition shows two scenes while it runs and hands over to its incoming scene at the end.
    [[nodiscard]] virtual Scene* transitionInScene() const { return nullptr; }
};

class Layer : public Node {
public:
    static Layer* create() { return createAutoreleased<Layer>(); }
    bool init() override;
    [[nodiscard]] const char* typeName() const override { return "Layer"; }
};

}  // namespace engine
