// What an animator state drives: a fade, a slide and a scale, applied by widgets or by a plain transform.
#pragma once

#include <glm/vec3.hpp>

namespace engine {

struct TweenValues {
    float alpha = 1;              // multiplies the opacity of the object and its children
    glm::vec3 offset{0.0f};       // added to the rest position (reference pixels for widgets, units otherwise)
    float scale = 1;              // multiplies the rest scale
};

// Implemented by components that show tweens their own way (widget rects); others get their transform moved.
class Tweenable {
public:
    virtual ~Tweenable() = default;
    virtual void ApplyTween(const TweenValues& values) = 0;
};

}  // namespace engine
