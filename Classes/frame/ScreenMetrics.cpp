#include "frame/ScreenMetrics.h"

float GAME_DEFAULT_W = 960;
float GAME_DEFAULT_H = 640;
float GAME_SCALE_X = 1;
float GAME_SCALE_Y = 1;
float GAME_DESTINY_X = 1;
float GAME_DESTINY_Y = 1;

namespace {
constexpr float kBaseW = 960, kBaseH = 640;
}

ScreenMetrics computeScreenMetrics(engine::Size frame) {
    ScreenMetrics m{};
    if (frame.width <= 0 || frame.height <= 0) frame = {kBaseW, kBaseH};
    if (frame.width / frame.height > kBaseW / kBaseH) {
        m.design = {kBaseH * frame.width / frame.height, kBaseH};
    } else {
        m.design = {kBaseW, kBaseW * frame.height / frame.width};
    }
    m.scaleX = m.design.width / kBaseW;
    m.scaleY = m.design.height / kBaseH;
    m.densityX = frame.width / m.design.width;
    m.densityY = frame.height / m.design.height;
    return m;
}

void publishScreenMetrics(const ScreenMetrics& m) {
    GAME_DEFAULT_W = m.design.width;
    GAME_DEFAULT_H = m.design.height;
    GAME_SCALE_X = m.scaleX;
    GAME_SCALE_Y = m.scaleY;
    GAME_DESTINY_X = m.densityX;
    GAME_DESTINY_Y = m.densityY;
}
