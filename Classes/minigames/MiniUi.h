// Small layout helpers of the package's screens: the window size, finding widgets, fitting the
// 960 x 640 layouts to the window and swapping in the Chinese pictures.
#pragma once

#include <functional>
#include <string>

#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scene.h"

namespace engine {
class Node;
class Scene;
class Touch;
class Event;
enum class KeyCode;
namespace ui {
class Widget;
}
}  // namespace engine

namespace mini {

[[nodiscard]] engine::Size winSize();
[[nodiscard]] engine::ui::Widget* widget(engine::Node* root, const std::string& name);
// The layout at that path, sized to the window; null (logged by the reader) when broken.
[[nodiscard]] engine::ui::Widget* loadLayout(const std::string& path);
// Scaled in x and y so that its picture covers the whole window.
void coverWindow(engine::Node* node);
// Its top edge on the window's top edge (its parent spans the window).
void toTopEdge(engine::Node* node);
// x = window width - half its width - margin.
void toRightEdge(engine::Node* node, float margin);
// Puts the node's x at the middle of the window (for a title in a bar laid out from the left
// edge, so that it stays centred on a wide screen).
void toMiddleAcross(engine::Node* node);
// The picture of an image view, or the normal look of a button, sized to its texture; with
// `chinese` set and a Chinese device the given picture replaces the one of the layout.
void sizeToTexture(engine::ui::Widget* widget, const char* chinese = nullptr);
// The text of a Text or TextAtlas widget.
void setLabel(engine::ui::Widget* label, const std::string& text);
// A new scene holding the layer.
[[nodiscard]] engine::Scene* sceneWith(engine::Node* layer);
// Release handler: press feedback is the button's own; the callback runs on a release inside.
void onRelease(engine::ui::Widget* widget, std::function<void()> callback);

// The base of the package's layers: the back key while the layer is on the stage, and an
// optional one-by-one touch listener that hands touch starts to the layer.
class MiniLayer : public engine::Layer {
public:
    void onEnter() override;
    void onExit() override;
    [[nodiscard]] const char* typeName() const override { return "MiniLayer"; }

protected:
    virtual void onBackKey() {}
    virtual bool onTouchStart(engine::Touch* touch) {
        (void)touch;
        return false;
    }
    void setKeyboardEnabled(bool enabled);
    void listenToTouches() { wantsTouches_ = true; }

private:
    bool keyboard_ = true;
    bool wantsTouches_ = false;
    engine::RefPtr<engine::EventListenerKeyboard> keys_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touches_;
};

}  // namespace mini
