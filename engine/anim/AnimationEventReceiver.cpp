// Delivery of animation events to the receivers of an object.
#include "engine/anim/AnimationEventReceiver.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

void SendAnimationEvent(GameObject& object, const std::string& name) {
    // a receiver may add or destroy components, so the walk runs over a copy
    std::vector<Component*> targets;
    for (const auto& c : object.components())
        if (!c->IsDestroyed() && dynamic_cast<AnimationEventReceiver*>(c.get())) targets.push_back(c.get());
    for (Component* c : targets) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(name);
    }
}

}  // namespace engine
