// The looks a customer's bubbles share.
#include "hall/RoleBubbles.h"

#include "engine/core/Actions.h"
#include "engine/ui/Widget.h"

namespace role_bubbles {

// Runs the bubbles' looks as actions on the widget itself. pulse clears the running actions first,
// so calling it again restarts the beat and doesn't stack a second endless one.
void pulse(engine::ui::Widget* bubble, bool popIn) {
    if (!bubble) return;
    using namespace engine;
    bubble->stopAllActions();
    bubble->setVisible(true);
    bubble->setBright(true);
    bubble->setTouchEnabled(true);
    bubble->setScale(popIn ? 0.0f : 1.0f);
    bubble->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.8f, 1.05f), ScaleTo::create(0.1f, 0.95f),
                         ScaleTo::create(0.05f, 1.0f), DelayTime::create(6.0f))));
}

// Only the looks and touch change here; a running pulse is left in place until the next pulse call
// stops it.
void hide(engine::ui::Widget* bubble) {
    if (!bubble) return;
    bubble->setVisible(false);
    bubble->setBright(false);
    bubble->setTouchEnabled(false);
}

void squash(engine::Node* touched) {
    if (!touched) return;
    using namespace engine;
    touched->runAction(Sequence::create(ScaleTo::create(0.1f, 1.3f, 0.7f),
                                        ScaleTo::create(0.1f, 0.7f, 1.3f),
                                        ScaleTo::create(0.1f, 1.0f, 1.0f)));
}

}  // namespace role_bubbles
