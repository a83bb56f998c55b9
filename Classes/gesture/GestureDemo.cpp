// The gesture demo: reports of the touch layer written into the layout's status text.
#include "gesture/GestureDemo.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace snack {

using FingerRecognizer::E_INPUT_KIND;

// Kinds without a case of their own, the unknown one included, share the default text.
std::string gestureKindName(E_INPUT_KIND kind) {
    switch (kind) {
        case FingerRecognizer::E_INPUT_CLICK:
            return "click";
        case FingerRecognizer::E_INPUT_DOUBLE_CLICK:
            return "double click";
        case FingerRecognizer::E_INPUT_LINE_DOWN:
            return "line down";
        case FingerRecognizer::E_INPUT_LINE_UP:
            return "line up";
        case FingerRecognizer::E_INPUT_CIRCLE:
            return "circle";
        case FingerRecognizer::E_INPUT_CIRCLE_BACK:
            return "circle the other way";
        case FingerRecognizer::E_INPUT_SWIPE_BACK_AND_FORTH:
            return "swipe there and back";
        default:
            return "not recognised";
    }
}

FingerRecognizer::CTouchManager* attachGestureDemo(engine::Node* layoutRoot) {
    engine::ui::Widget* panel = engine::ui::Widget::seekWidgetByName(layoutRoot, "Panel_Gesture");
    if (!panel) return nullptr;
    // The status text is optional: if it is missing or is not a Text, the cast gives null and
    // reports go to the log alone.
    auto* status = dynamic_cast<engine::ui::Text*>(
        engine::ui::Widget::seekWidgetByName(layoutRoot, "Txt_Status"));
    // Copied into both callbacks along with the bare status pointer, so the text node must live as
    // long as the layer can report.
    auto say = [status](const std::string& text) {
        engine::log("gesture demo: %s", text.c_str());
        if (status) status->setString(text);
    };
    auto* layer = FingerRecognizer::CTouchManager::create(
        panel,
        [say](E_INPUT_KIND kind, FingerRecognizer::Point2D at) {
            char text[96];
            // Writes at most 95 characters and the terminator. Coordinates are rounded to whole
            // numbers, so 120.4 shows as 120.
            std::snprintf(text, sizeof text, "%s at %.0f,%.0f", gestureKindName(kind).c_str(), at.x,
                          at.y);
            say(text);
        },
        [say](E_INPUT_KIND kind) {
            // The kind converts to its number, which puts both number and name in the report, as
            // in "gesture 14 circle".
            say("gesture " + std::to_string(kind) + " " + gestureKindName(kind));
        });
    if (!layer) return nullptr;
    // Adding the layer gives it an owner; create hands it over autoreleased.
    layoutRoot->addChild(layer, 100);
    // Until this call the layer has no listener and hears no touches.
    layer->addTouchCallback();
    return layer;
}

}  // namespace snack
