// The screen metrics fixed once at launch: the design resolution on the 960 x 640 base, how much
// larger it is than the base, and pixels per design point. Every layout helper reads them.
#pragma once

#include "engine/core/Geometry.h"

extern float GAME_DEFAULT_W;
extern float GAME_DEFAULT_H;
extern float GAME_SCALE_X;
extern float GAME_SCALE_Y;
extern float GAME_DESTINY_X;
extern float GAME_DESTINY_Y;

struct ScreenMetrics {
    engine::Size design;
    float scaleX, scaleY;      // design / base
    float densityX, densityY;  // frame pixels / design points
};

// The shorter side of the window keeps the base size; the design area takes the window's aspect.
ScreenMetrics computeScreenMetrics(engine::Size frame);
// Writes the six globals.
void publishScreenMetrics(const ScreenMetrics& metrics);
