// The main page: for now its input reading, which turns keys, and swipes and double taps on the page's swipe area,
// into the hero's moves, the hoverboard and the dialogs (reached through the engine's roles).
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Canvas;
class SwipeArea;
struct PointerEvent;
}

class HeroController;

// Which way one press swiped.
enum class SwipeWay { none, up, down, left, right };

class PageMainGame : public engine::ComponentOf<PageMainGame> {
public:
    // Input state: thresholds in pixels of the 480 x 800 reference screen.
    glm::vec2 startPos{0.0f};
    float minSwipeDistX = 50.0f;
    float minSwipeDistY = 50.0f;
    float originSwipeDistX = 50.0f;
    float originSwipeDistY = 50.0f;
    bool firstSwipe = false;
    int32_t pressDown = 0;
    float oldTimeTap = 0.0f;
    std::string oldSwipe;

    // The step the sensitivity setting (0 to 100) adds to both thresholds.
    static int SensitivityStep(int valueSensitivity);
    // The swipe a pointer moved by delta from where the press began makes on a screen of this size, or none.
    static SwipeWay ReadSwipe(glm::vec2 delta, glm::vec2 screenSize, float minDistX, float minDistY);

    void UpdateValueSensitivity();
    void UseHoverboard();

    // Reads presses from this swipe area under the page's buttons, so that a tap on a button is never a swipe nor
    // half of a double tap; positions are turned into the canvas's screen pixels.
    void ListenTo(engine::SwipeArea& area, engine::Canvas& canvas);

    // The swipe area's pointer calls, in screen pixels.
    void InputButtonDown(glm::vec2 position);
    void InputButtonStay(glm::vec2 position);
    void InputButtonUp();

    void Awake() override;
    void Update() override;

private:
    HeroController* Hero() const;
    void ReadKeys();
    void PointerDown(const engine::PointerEvent& event);
    void PointerMove(const engine::PointerEvent& event);
    void PointerUp(const engine::PointerEvent& event);
    glm::vec2 ToPixels(glm::vec2 canvasPosition) const;
    void Swipe(SwipeWay way);

    engine::Handle<engine::Canvas> canvas_;
    int activePointer_ = -1;
};
