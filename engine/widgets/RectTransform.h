// Where a widget sits inside its parent: anchors, pivot, size and position on the reference canvas.
#pragma once

#include <glm/vec2.hpp>

#include "engine/anim/Tweenable.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/widgets/UiRect.h"

namespace engine {

class RectTransform : public ComponentOf<RectTransform>, public Tweenable {
public:
    static const FieldTable<RectTransform>& Fields();

    // Fractions of the parent's rect: equal anchors pin a point, different ones stretch with the parent.
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    // The point of this rect that anchoredPosition places, and about which it scales.
    glm::vec2 pivot{0.5f, 0.5f};
    // From the anchors' reference point to the pivot, in reference units.
    glm::vec2 anchoredPosition{0.0f};
    // Size beyond the anchors' span: the size itself when the anchors meet.
    glm::vec2 sizeDelta{100.0f, 100.0f};
    // What a layout group gives this widget; below 0 means "from its content or its size".
    glm::vec2 preferredSize{-1.0f, -1.0f};
    bool ignoreLayout = false;

    // Pins the rect at one anchor point with a size.
    void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0}, glm::vec2 pivotAt = {0.5f, 0.5f});
    // Stretches over the parent, inset by margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // Results of the canvas's last layout, in canvas units with the canvas's bottom-left at 0.
    // layoutRect ignores tweens' scale; rect() is what is drawn and hit.
    const UiRect& layoutRect() const { return layoutRect_; }
    UiRect rect() const { return xform_.Apply(layoutRect_); }
    const UiXform& xform() const { return xform_; }
    float alpha() const { return alpha_; }
    // The size the last layout gave this rect.
    glm::vec2 size() const { return layoutRect_.size(); }

    // Tween values from an animator: fade, slide (reference units) and scale about the pivot.
    void ApplyTween(const TweenValues& values) override { tween_ = values; }
    const TweenValues& tween() const { return tween_; }

    // Computes this rect inside a parent rect; the canvas calls it top-down.
    void Resolve(const UiRect& parent, const UiXform& parentXform, float parentAlpha);
    // Sets the result directly (layout groups place their children this way, then Resolve is skipped).
    void SetLayoutRect(const UiRect& r) { layoutRect_ = r; }
    void ResolveTransform(const UiXform& parentXform, float parentAlpha);
    // Where this rect would lie in a parent rect at another anchored position (tweens left out).
    UiRect PlaceAt(const UiRect& parent, glm::vec2 position) const;

private:
    UiRect layoutRect_;
    UiXform xform_;
    float alpha_ = 1;
    TweenValues tween_;
};

}  // namespace engine
