// One swipe per press: the first direction that passes the threshold wins.
#include "engine/widgets/SwipeArea.h"

#include <cmath>

namespace engine {

const FieldTable<SwipeArea>& SwipeArea::Fields() {
    // at 0 a press that never moved would count as a swipe
    static const FieldTable<SwipeArea> table =
        FieldTable<SwipeArea>("SwipeArea").Add("threshold", &SwipeArea::threshold, FieldRange::Above(0));
    return table;
}

bool SwipeArea::Classify(glm::vec2 moved, float limit, SwipeDirection& out) {
    if (std::fabs(moved.x) < limit && std::fabs(moved.y) < limit) return false;
    if (std::fabs(moved.x) >= std::fabs(moved.y)) out = moved.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    else out = moved.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
    return true;
}

void SwipeArea::OnPointerDown(const PointerEvent& e) {
    swiped_ = false;
    held_ = true;
    last_ = e;
    if (onPress) onPress(e.position);
    if (onDown) onDown(e);
}

void SwipeArea::OnPointerCancel() {
    if (!held_) return;
    held_ = false;
    if (onUp) onUp(last_.get());
}

void SwipeArea::OnDrag(const PointerEvent& e) {
    last_ = e;
    if (onMove) onMove(e);
    if (swiped_) return;
    SwipeDirection d;
    if (!Classify(e.position - e.pressPosition, threshold, d)) return;
    swiped_ = true;
    if (onSwipe) onSwipe(d);
}

void SwipeArea::OnPointerUp(const PointerEvent& e) {
    held_ = false;
    if (onUp) onUp(e);
    if (!swiped_) {
        SwipeDirection d;
        // a quick flick may end before any move event passed the threshold
        if (Classify(e.position - e.pressPosition, threshold, d)) {
            swiped_ = true;
            if (onSwipe) onSwipe(d);
        } else if (onTap) {
            onTap(e.position);
        }
    }
}

}  // namespace engine
