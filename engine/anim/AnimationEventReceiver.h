// Implemented by components that run operations named by clip and state events on their own object.
#pragma once

#include <string>

namespace engine {

class GameObject;

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

// Sends the event to every receiver among the object's components, in component order.
void SendAnimationEvent(GameObject& object, const std::string& name);

}  // namespace engine
