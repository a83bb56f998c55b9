// The grime on the window glass, kept in a render texture so that the squeegee really erases
// it and what is left can be counted from the pixels read back.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/DrawNode.h"
#include "engine/render/RenderTexture.h"

namespace snack {

class CleanWindowDirt {
public:
    // The squeegee clears a disc of this radius with every move.
    static constexpr float kEraserRadius = 50;
    // The glass counts as clean once fewer than one in this many of its pixels still show dirt
    // (a tenth); whole numbers keep the exact-tenth case from going either way by rounding.
    static constexpr long kDirtLeftDivisor = 10;

    // Draws the picture into a new texture placed where `placeholder` is, beside it in its
    // parent, and hides the placeholder. False when the picture or the texture cannot be made.
    bool build(engine::Node* placeholder, const char* picture);
    // Clears one disc of dirt around a world point.
    void erase(engine::Vec2 worldPoint);
    // True when fewer than a tenth of the texture's pixels have any alpha left.
    [[nodiscard]] bool isClean() const;

    // One sweep of the squeegee across the glass, world points.
    struct Stroke {
        engine::Vec2 from, to;
    };
    // The sweeps, from the top down, that take off the dirt still on the glass: the glass in
    // bands close enough for the eraser to cover the space between them, and in every band with
    // a noticeable share of dirt left a sweep from its leftmost to its rightmost dirty pixel.
    // Empty when there is no dirt worth a sweep. Reads the pixels back.
    [[nodiscard]] std::vector<Stroke> strokesLeft() const;

    [[nodiscard]] engine::RenderTexture* texture() const { return texture_.get(); }

private:
    engine::RefPtr<engine::RenderTexture> texture_;
    engine::RefPtr<engine::DrawNode> eraser_;
};

}  // namespace snack
