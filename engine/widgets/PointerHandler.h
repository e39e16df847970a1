// Implemented by widget components that take the pointer: the canvas routes each press to the topmost one.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // canvas units
    glm::vec2 pressPosition{0.0f};  // where the press began
    glm::vec2 delta{0.0f};          // since the last event, canvas units
    double pressTime = 0;           // unscaled seconds
    bool dragging = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Up over the same widget that took the press, without a drag handed elsewhere.
    virtual void OnPointerClick(const PointerEvent&) {}
    // Drags: only handlers that want them get them; a press on another handler hands the drag over
    // (a button inside a scroll list lets the list scroll).
    virtual bool WantsDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // The press went to someone else mid-way (a drag was handed over, or the widget was hidden).
    virtual void OnPointerCancel() {}
    // Whether the handler takes the pointer at all right now (a disabled button still blocks it).
    virtual bool BlocksPointer() const { return true; }
};

}  // namespace engine
