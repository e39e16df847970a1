// A full-screen catcher beneath a page's buttons: presses that hit no button become taps and swipes.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/widgets/PointerHandler.h"

namespace engine {

enum class SwipeDirection { Left, Right, Up, Down };

class SwipeArea : public ComponentOf<SwipeArea>, public PointerHandler {
public:
    SwipeArea() = default;
    SwipeArea(const SwipeArea& other) : ComponentOf<SwipeArea>(other), PointerHandler(other), threshold(other.threshold) {}

    // Reference units the pointer must travel for a swipe; the swipe fires as soon as it has.
    float threshold = 40;
    std::function<void(SwipeDirection)> onSwipe;
    // A press released without a swipe.
    std::function<void(glm::vec2)> onTap;
    std::function<void(glm::vec2)> onPress;

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    // Direction of a movement, by its larger component; false below the threshold.
    static bool Classify(glm::vec2 moved, float threshold, SwipeDirection& out);

private:
    bool swiped_ = false;
};

}  // namespace engine
