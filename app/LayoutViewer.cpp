#include "app/LayoutViewer.h"

#include "engine/anim/LayoutReader.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/ScreenMetrics.h"
#include "gesture/GestureDemo.h"

namespace {

// Walks the tree depth first, buttons' own children included. Only descendants are wired: the node
// passed in is not tested itself.
void wireButtons(engine::Node* node, engine::ui::Text* status) {
    for (const auto& child : node->getChildren()) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(child.get())) {
            button->addClickEventListener([status, name = button->getName()](engine::Ref*) {
                engine::log("layout: clicked %s", name.c_str());
                if (status) status->setString("clicked " + name);
            });
        }
        wireButtons(child.get(), status);
    }
}

}  // namespace

bool LayoutViewer::applicationDidFinishLaunching() {
    engine::FileUtils::instance().addSearchPath("res", true);
    engine::Director& director = engine::Director::instance();
    const ScreenMetrics metrics = computeScreenMetrics(director.getFrameSize());
    publishScreenMetrics(metrics);
    director.setDesignResolutionSize(metrics.design.width, metrics.design.height,
                                     engine::ResolutionPolicy::SHOW_ALL);
    engine::Node* root = engine::LayoutReader::createNode(layout_);
    if (!root) return false;  // the reader has said what is wrong with the file
    // Null when the layout has no such widget or it is not a text; clicks are then just logged.
    auto* status =
        dynamic_cast<engine::ui::Text*>(engine::ui::Widget::seekWidgetByName(root, "Txt_Status"));
    wireButtons(root, status);
    snack::attachGestureDemo(root);  // layouts with a "Panel_Gesture" try the recogniser
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root);
    director.runWithScene(scene);
    return true;
}
