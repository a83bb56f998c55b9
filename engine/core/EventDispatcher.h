// Routes touches and the back key to listeners. (Interface used by nodes; the dispatcher's
// routing lives in EventDispatcher.cpp.)
#pragma once

namespace engine {

class Node;

class EventDispatcher {
public:
    // Listeners bound to a node follow its life: paused outside the running scene, gone on
    // clean-up.
    void pauseEventListenersForTarget(Node* target);
    void resumeEventListenersForTarget(Node* target);
    void removeEventListenersForTarget(Node* target);
};

}  // namespace engine
