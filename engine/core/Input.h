// Input events from the backend and the state they leave: keys, a pointer, touches, screen size.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class Key : uint8_t {
    Unknown, Left, Right, Up, Down, A, D, W, S, Space, Escape, Enter, F12, Count
};

struct InputEvent {
    enum class Type : uint8_t { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Resize, Quit };
    Type type = Type::KeyDown;
    Key key = Key::Unknown;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom-left, for pointer events; size for Resize
    int pointerId = 0;         // 0 for the mouse, 1 and up for touches

    static InputEvent KeyDown(Key k) { return {Type::KeyDown, k, {}, 0}; }
    static InputEvent KeyUp(Key k) { return {Type::KeyUp, k, {}, 0}; }
    static InputEvent PointerDown(glm::vec2 p, int id = 0) { return {Type::PointerDown, Key::Unknown, p, id}; }
    static InputEvent PointerMove(glm::vec2 p, int id = 0) { return {Type::PointerMove, Key::Unknown, p, id}; }
    static InputEvent PointerUp(glm::vec2 p, int id = 0) { return {Type::PointerUp, Key::Unknown, p, id}; }
    static InputEvent Resize(int w, int h) {
        return {Type::Resize, Key::Unknown, {static_cast<float>(w), static_cast<float>(h)}, 0};
    }
    static InputEvent Quit() { return {Type::Quit, Key::Unknown, {}, 0}; }
};

class Input {
public:
    // Applies one frame's events; what went down or up lasts for this frame only.
    void BeginFrame(const std::vector<InputEvent>& events);

    bool GetKey(Key k) const { return held_[Index(k)]; }
    bool GetKeyDown(Key k) const { return down_[Index(k)]; }
    bool GetKeyUp(Key k) const { return up_[Index(k)]; }

    bool pointerHeld() const { return pointerHeld_; }
    bool pointerDown() const { return pointerDown_; }
    bool pointerUp() const { return pointerUp_; }
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    // Every pointer event of this frame, in order (for widgets and swipe reading).
    const std::vector<InputEvent>& pointerEvents() const { return pointerEvents_; }

    glm::vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::vec2 size) { screenSize_ = size; }
    bool quitRequested() const { return quit_; }

private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    std::array<bool, static_cast<size_t>(Key::Count)> held_{}, down_{}, up_{};
    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
    glm::vec2 pointerPosition_{0.0f};
    std::vector<InputEvent> pointerEvents_;
    glm::vec2 screenSize_{540.0f, 960.0f};
    bool quit_ = false;
};

}  // namespace engine
