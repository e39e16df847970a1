// A full-screen catcher beneath a page's buttons: presses that hit no button become taps and swipes.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/NotCopied.h"
#include "engine/widgets/PointerHandler.h"

namespace engine {

enum class SwipeDirection { Left, Right, Up, Down };

// A copy takes the threshold, not a press under way nor the callbacks.
class SwipeArea : public ComponentOf<SwipeArea>, public PointerHandler {
public:
    static const FieldTable<SwipeArea>& Fields();

    // Reference units the pointer must travel for a swipe; the swipe fires as soon as it has.
    float threshold = 40;
    NotCopied<std::function<void(SwipeDirection)>> onSwipe;
    // A press released without a swipe.
    NotCopied<std::function<void(glm::vec2)>> onTap;
    NotCopied<std::function<void(glm::vec2)>> onPress;
    // The press as it goes, for readers with thresholds of their own: down, every drag step, release.
    NotCopied<std::function<void(const PointerEvent&)>> onDown;
    NotCopied<std::function<void(const PointerEvent&)>> onMove;
    NotCopied<std::function<void(const PointerEvent&)>> onUp;

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    // A press taken away (the area hidden) ends like a release where it last was.
    void OnPointerCancel() override;

    // Direction of a movement, by its larger component; false below the threshold.
    static bool Classify(glm::vec2 moved, float threshold, SwipeDirection& out);

private:
    NotCopied<bool> swiped_;
    NotCopied<bool> held_;
    NotCopied<PointerEvent> last_;
};

}  // namespace engine
