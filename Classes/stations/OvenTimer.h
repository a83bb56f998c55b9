// The oven timer of the bake stations: a bar "Panel_Time" whose marker "Img_Part7" walks past two
// marks "Panel_TimePot1" and "Panel_TimePot2" at 10 points a second, changing its face at each.
// The snack is baked at the first mark; a random wait later the bake ends.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace engine {
class Node;
namespace ui {
class ImageView;
}
}  // namespace engine

class OvenTimer {
public:
    static constexpr float kPointsPerSecond = 10;
    using Faces = std::array<std::string, 3>;

    // Finds the bar and its parts under `root`; `owner` carries the bake wait. False when the
    // bar or its marker is missing. The marker walks at `markerHeight` x the bar's height: in
    // the middle of the bar by default, above it where the face rides on the bar (the toaster).
    bool attach(engine::Node* owner, engine::Node* root, Faces faces, float markerHeight = 0.5f);
    // The marker back at the start, showing face 0.
    void reset();
    // The oven is on: its loop plays and the marker walks. At the first mark: face 1, `onBaked`,
    // and a wait of GTools::random(waitFrom, waitSpan) whole seconds, after which the bake ends
    // (the loop and the marker stop) and `onDone` runs. At the second mark, if the bake is still
    // on: face 2.
    void start(int waitFrom, int waitSpan, std::function<void()> onBaked,
               std::function<void()> onDone);
    // Ends the bake now: the loop and the marker stop, the wait is dropped.
    void stop();

    [[nodiscard]] int getFace() const { return face_; }
    [[nodiscard]] bool isBaking() const { return baking_; }
    [[nodiscard]] engine::ui::ImageView* getMarker() const { return marker_; }

private:
    void showFace(int face);
    void reachFirstMark(int waitFrom, int waitSpan);

    engine::Node* owner_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* mark1_ = nullptr;
    engine::Node* mark2_ = nullptr;
    engine::ui::ImageView* marker_ = nullptr;
    Faces faces_;
    float markerHeight_ = 0.5f;
    int face_ = 0;
    bool baking_ = false;
    std::function<void()> onBaked_;
    std::function<void()> onDone_;
};
