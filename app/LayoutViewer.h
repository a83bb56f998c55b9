// --layout FILE: one layout shown alone on the game's design area, its buttons live (a click
// shows "clicked NAME" in the layout's Txt_Status text, if it has one, and in the log), so a
// layout can be looked at and scripted without the rest of the game. A layout with a
// "Panel_Gesture" gets the gesture recogniser's touch layer over it (ui/UI_GestureDemo.csb).
#pragma once

#include <string>

#include "engine/platform/Application.h"

class LayoutViewer : public engine::Application {
public:
    explicit LayoutViewer(std::string layout) : layout_(std::move(layout)) {}
    bool applicationDidFinishLaunching() override;

private:
    std::string layout_;
};
