// Turns a frame's events into held, down and up states.
#include "engine/core/Input.h"

namespace engine {

// Rebuilds the one-frame down and up flags from the event list, while held state, pointer position
// and screen size carry over between frames. It must run once per frame, even with no events, or
// the old flags would linger. Pointer events are also kept in order for readers that need more
// than the final state.
void Input::BeginFrame(const std::vector<InputEvent>& events) {
    down_.fill(false);
    up_.fill(false);
    pointerDown_ = pointerUp_ = false;
    pointerEvents_.clear();
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::KeyDown:
                // Only a change from released counts, so a repeated KeyDown does not report a new
                // press. A press and release within one frame leaves down and up both true and
                // held false.
                if (!held_[Index(e.key)]) down_[Index(e.key)] = true;
                held_[Index(e.key)] = true;
                break;
            case InputEvent::Type::KeyUp:
                if (held_[Index(e.key)]) up_[Index(e.key)] = true;
                held_[Index(e.key)] = false;
                break;
            case InputEvent::Type::PointerDown:
                pointerHeld_ = pointerDown_ = true;
                pointerPosition_ = e.position;
                pointerEvents_.push_back(e);
                break;
            case InputEvent::Type::PointerMove:
                pointerPosition_ = e.position;
                pointerEvents_.push_back(e);
                break;
            case InputEvent::Type::PointerUp:
                pointerHeld_ = false;
                pointerUp_ = true;
                pointerPosition_ = e.position;
                pointerEvents_.push_back(e);
                break;
            case InputEvent::Type::Resize: screenSize_ = e.position; break;
            case InputEvent::Type::Quit: quit_ = true; break;
        }
    }
}

}  // namespace engine
