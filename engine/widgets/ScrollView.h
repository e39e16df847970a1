// A viewport that drags its content vertically or horizontally, springs back past the ends and coasts.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/NotCopied.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/UiRect.h"

namespace engine {

class RectTransform;

// A copy takes the settings and its own copy of the content, standing still and with no callback.
class ScrollView : public ComponentOf<ScrollView>, public PointerHandler {
public:
    static const FieldTable<ScrollView>& Fields();

    // A child of this widget, moved by its anchored position; this widget's rect is the viewport.
    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    // Seconds the content takes to spring back past an end; 0 holds it at the ends.
    float elasticity = 0.1f;
    // Fraction of the coasting speed kept after one second; 0 stops at once on release.
    float decelerationRate = 0.135f;
    NotCopied<std::function<void(glm::vec2)>> onValueChanged;

    glm::vec2 velocity() const { return motion_->velocity; }
    bool dragging() const { return motion_->dragging; }
    // 0 at the bottom (left) end, 1 at the top (right) end; set by code without a spring.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    void SetContentPosition(glm::vec2 anchoredPosition);
    void StopMovement() { motion_->velocity = {0, 0}; }

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnPointerCancel() override { motion_->dragging = false; }
    void LateUpdate() override;

    // How far the content at this anchored position must move to rest inside the viewport.
    glm::vec2 OffsetAt(glm::vec2 position) const;

private:
    UiRect Viewport() const;
    glm::vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    void Move(glm::vec2 position);

    struct Motion {
        bool dragging = false;
        glm::vec2 velocity{0.0f};
        glm::vec2 springVelocity{0.0f};
        glm::vec2 dragStartPointer{0.0f}, dragStartContent{0.0f}, lastPosition{0.0f};
    };
    NotCopied<Motion> motion_;
};

}  // namespace engine
