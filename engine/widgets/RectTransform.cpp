// Anchor arithmetic: the anchors span a part of the parent, the size delta grows it, the pivot places it.
#include "engine/widgets/RectTransform.h"

namespace engine {

// Turns anchors, pivot and size into a rectangle inside the parent, then into the scale, offset
// and alpha used for drawing. Resolve first stores the layout rect, slid by the tween, and then
// has ResolveTransform combine the tween's scale and alpha with the parent's. The second step
// reads the stored rect, so that must be set before it runs.
const FieldTable<RectTransform>& RectTransform::Fields() {
    static const FieldTable<RectTransform> table = FieldTable<RectTransform>("RectTransform")
        .Add("anchorMin", &RectTransform::anchorMin)
        .Add("anchorMax", &RectTransform::anchorMax)
        .Add("pivot", &RectTransform::pivot)
        .Add("anchoredPosition", &RectTransform::anchoredPosition)
        .Add("sizeDelta", &RectTransform::sizeDelta)
        .Add("preferredSize", &RectTransform::preferredSize)
        .Add("ignoreLayout", &RectTransform::ignoreLayout);
    return table;
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position, glm::vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
    pivot = pivotAt;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    // The pivot is the centre, so uneven margins shift it by half their difference. Margins of 10
    // left and 30 right in a 200 wide parent give width 160 and shift -10, so the rect runs from
    // 10 to 170.
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

UiRect RectTransform::PlaceAt(const UiRect& parent, glm::vec2 position) const {
    const glm::vec2 lo = parent.min() + parent.size() * anchorMin;
    const glm::vec2 hi = parent.min() + parent.size() * anchorMax;
    const glm::vec2 size = (hi - lo) + sizeDelta;
    const glm::vec2 origin = lo + (hi - lo) * pivot + position - size * pivot;
    return {origin.x, origin.y, size.x, size.y};
}

void RectTransform::Resolve(const UiRect& parent, const UiXform& parentXform, float parentAlpha) {
    layoutRect_ = PlaceAt(parent, anchoredPosition + glm::vec2(tween_.offset));
    ResolveTransform(parentXform, parentAlpha);
}

void RectTransform::ResolveTransform(const UiXform& parentXform, float parentAlpha) {
    const float s = tween_.scale;
    const glm::vec2 pivotAt = layoutRect_.min() + layoutRect_.size() * pivot;
    // The offset keeps the pivot still while the rest scales: at scale 0.5 a pivot at 50 gets
    // offset 25, and 50 * 0.5 + 25 is 50 again.
    xform_ = parentXform.Then(UiXform{s, pivotAt * (1 - s)});
    alpha_ = parentAlpha * tween_.alpha;
}

}  // namespace engine
