// Scrolling: the content follows the drag, stretches less past the ends, and eases back when let go.
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

namespace {

// Past an end the content moves less and less, as if on a rubber band as long as the viewport.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result nears viewSize but never reaches it, and keeps the sign of the overshoot. For a
    // view of 400, pulling 100 past the end shows about 48.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards the target (the smooth step of game engines).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step has passed the target from the side it started on; stopping there
    // prevents a swing back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

const FieldTable<ScrollView>& ScrollView::Fields() {
    static const FieldTable<ScrollView> table = FieldTable<ScrollView>("ScrollView")
        .Add("content", &ScrollView::content)
        .Add("horizontal", &ScrollView::horizontal)
        .Add("vertical", &ScrollView::vertical)
        .Add("elasticity", &ScrollView::elasticity, FieldRange::AtLeast(0))
        // a fraction: LateUpdate clamps it to this
        .Add("decelerationRate", &ScrollView::decelerationRate, FieldRange::Between(0, 1));
    return table;
}

UiRect ScrollView::Viewport() const {
    const RectTransform* r = GetComponent<RectTransform>();
    // The layout rect leaves out tween scale, as PlaceAt does, so viewport and content are
    // compared in the same space.
    return r ? r->layoutRect() : UiRect{};
}

glm::vec2 ScrollView::OffsetAt(glm::vec2 position) const {
    const RectTransform* c = content.Get();
    if (!c) return {0, 0};
    const UiRect view = Viewport();
    const UiRect box = c->PlaceAt(view, position);
    glm::vec2 offset{0.0f};
    if (horizontal) {
        // Content that fits has no room to scroll and is held at the left edge, or at the top edge
        // in the vertical case below.
        if (box.width <= view.width) offset.x = view.x - box.x;
        else if (box.x > view.x) offset.x = view.x - box.x;
        else if (box.x + box.width < view.x + view.width) offset.x = view.x + view.width - (box.x + box.width);
    }
    if (vertical) {
        const float top = box.y + box.height, viewTop = view.y + view.height;
        if (box.height <= view.height) offset.y = viewTop - top;
        else if (top < viewTop) offset.y = viewTop - top;
        else if (box.y > view.y) offset.y = view.y - box.y;
    }
    return offset;
}

glm::vec2 ScrollView::normalizedPosition() const {
    const RectTransform* c = content.Get();
    if (!c) return {0, 0};
    const UiRect view = Viewport();
    const UiRect box = c->PlaceAt(view, c->anchoredPosition);
    glm::vec2 out{0.0f};
    for (int k = 0; k < 2; ++k) {
        const float hidden = box.size()[k] - view.size()[k];
        // Content 500 high in a view of 300 hides 200; with its bottom 50 below the view's, the
        // result is 0.25. Content that fits yields 0, which also avoids dividing by zero.
        out[k] = hidden > 0 ? (view.min()[k] - box.min()[k]) / hidden : 0.0f;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(glm::vec2 value) {
    RectTransform* c = content.Get();
    if (!c) return;
    const UiRect view = Viewport();
    glm::vec2 position = c->anchoredPosition;
    const UiRect box = c->PlaceAt(view, position);
    for (int k = 0; k < 2; ++k) {
        if (Axes()[k] == 0) continue;
        const float hidden = box.size()[k] - view.size()[k];
        if (hidden <= 0) continue;
        const float wantMin = view.min()[k] - std::clamp(value[k], 0.0f, 1.0f) * hidden;
        // The rect moves one for one with its anchored position, so the gap between the wanted and
        // present edge can be added directly.
        position[k] += wantMin - box.min()[k];
    }
    // Without this, leftover speed would carry the content away from the set position in the next
    // LateUpdate.
    motion_->velocity = motion_->springVelocity = {0, 0};
    Move(position);
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    motion_->velocity = motion_->springVelocity = {0, 0};
    Move(position);
}

void ScrollView::Move(glm::vec2 position) {
    RectTransform* c = content.Get();
    // Setting the same position is no change, so LateUpdate can call this each frame without
    // firing the callback for still content.
    if (!c || position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    if (onValueChanged) onValueChanged(normalizedPosition());
}

// A press stops coasting even if no drag follows. The spring's speed is left alone, so content
// past an end still eases back.
void ScrollView::OnPointerDown(const PointerEvent&) { motion_->velocity = {0, 0}; }

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    const RectTransform* c = content.Get();
    if (!c) return;
    motion_->dragging = true;
    motion_->dragStartPointer = e.position;
    motion_->dragStartContent = motion_->lastPosition = c->anchoredPosition;
    motion_->velocity = motion_->springVelocity = {0, 0};
}

void ScrollView::OnDrag(const PointerEvent& e) {
    RectTransform* c = content.Get();
    if (!motion_->dragging || !c) return;
    // Measured from the start of the drag rather than summed from deltas, so the stretch below is
    // worked out afresh and does not build up from event to event.
    glm::vec2 position = motion_->dragStartContent + (e.position - motion_->dragStartPointer) * Axes();
    // On a locked axis this swaps the starting position for the current one, so a drag leaves that
    // axis as it is.
    position += c->anchoredPosition * (glm::vec2(1.0f) - Axes()) - motion_->dragStartContent * (glm::vec2(1.0f) - Axes());
    const glm::vec2 offset = OffsetAt(position);
    const UiRect view = Viewport();
    for (int k = 0; k < 2; ++k) {
        if (offset[k] == 0) continue;
        // Adding the offset puts the content at its end, and taking off the rubber amount lets it
        // past again by less. In a view of 400, an offset of -100 leaves it about 48 beyond the
        // end.
        if (elasticity <= 0) position[k] += offset[k];
        else position[k] += offset[k] - RubberDelta(offset[k], view.size()[k]);
    }
    Move(position);
}

// The velocity is kept, which is what LateUpdate coasts on.
void ScrollView::OnEndDrag(const PointerEvent&) { motion_->dragging = false; }

void ScrollView::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    // menus scroll while the game stands still
    const float dt = engine().time().unscaledDeltaTime;
    if (dt <= 0) return;
    glm::vec2 position = c->anchoredPosition;
    Motion& m = motion_;
    if (m.dragging) {
        // the coasting speed follows the drag, smoothed over a few frames
        const glm::vec2 now = (position - m.lastPosition) / dt;
        // At 0.016 seconds a frame the new speed weighs 0.16; from 0.1 seconds on it replaces the
        // old one. Holding the pointer still before letting go fades the speed, so the content
        // doesn't fly off.
        m.velocity += (now - m.velocity) * std::min(1.0f, dt * 10);
        m.lastPosition = position;
        return;
    }
    const glm::vec2 offset = OffsetAt(position);
    for (int k = 0; k < 2; ++k) {
        if (Axes()[k] == 0) continue;
        if (offset[k] != 0) {
            if (elasticity <= 0) {
                position[k] += offset[k];
                m.velocity[k] = 0;
            } else {
                // Coasting speed passes to the spring once, so content that runs past an end
                // carries on smoothly before turning back. Later frames find velocity 0 and go on
                // with the spring's own speed.
                m.springVelocity[k] = m.velocity[k] != 0 ? m.velocity[k] : m.springVelocity[k];
                m.velocity[k] = 0;
                position[k] = SmoothDamp(position[k], position[k] + offset[k], m.springVelocity[k], elasticity, dt);
                // The spring only creeps towards its target, so the last hundredth of a unit is
                // closed in one step.
                if (std::fabs(OffsetAt(position)[k]) < 0.01f) {
                    position[k] += OffsetAt(position)[k];
                    m.springVelocity[k] = 0;
                }
            }
        } else if (m.velocity[k] != 0) {
            // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000
            // falls to about 367 after half a second, in one frame or thirty.
            m.velocity[k] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
            // Decay by a factor alone would take very long to reach zero, so speeds under 1 unit a
            // second end here.
            if (std::fabs(m.velocity[k]) < 1) m.velocity[k] = 0;
            position[k] += m.velocity[k] * dt;
        }
    }
    Move(position);
}

}  // namespace engine
