// Columns run from the top down and rows from the left, as a reader expects.
#include "engine/widgets/LayoutGroup.h"

#include <cmath>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

// Stacks a widget's children along one axis and sizes them across it. Arrange reads the group's
// own rect, which must be laid out beforehand, resizes the group through ContentLength when
// fitContent asks for it, then walks the children in order and sets their rects. Measuring and
// placing both call PreferredSize with the same cross length and skip the same children, so the
// two agree; a change to one loop belongs in the other.
const FieldTable<LayoutGroup>& LayoutGroup::Fields() {
    static const FieldTable<LayoutGroup> table = FieldTable<LayoutGroup>("LayoutGroup")
        .Choice("axis", &LayoutGroup::axis, {"Vertical", "Horizontal"})
        .Add("padding", &LayoutGroup::padding)
        .Add("spacing", &LayoutGroup::spacing)
        .Add("stretchCross", &LayoutGroup::stretchCross)
        .Add("crossAlign", &LayoutGroup::crossAlign, FieldRange::Between(0, 1))
        .Add("fitContent", &LayoutGroup::fitContent);
    return table;
}

glm::vec2 LayoutGroup::PreferredSize(GameObject& child, float crossSize, LayoutAxis axis) {
    const RectTransform* r = child.GetComponent<RectTransform>();
    glm::vec2 size = r ? r->sizeDelta : glm::vec2(0.0f);
    glm::vec2 asked{-1, -1};
    for (const auto& c : child.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) {
            // Only a column has a width to offer, so in a row the graphic is asked with -1. The
            // first enabled graphic to answer on either axis is used.
            asked = g->PreferredSize(axis == LayoutAxis::Vertical ? crossSize : -1);
            if (asked.x >= 0 || asked.y >= 0) break;
        }
    // Each axis is settled alone: a size delta of (100, 40), a preferred size of (-1, 60) and a
    // graphic asking (80, 20) give (80, 60).
    for (int k = 0; k < 2; ++k) {
        if (r && r->preferredSize[k] >= 0) size[k] = r->preferredSize[k];
        else if (asked[k] >= 0) size[k] = asked[k];
    }
    return size;
}

float LayoutGroup::ContentLength(GameObject& object, float crossSize) const {
    const bool vertical = axis == LayoutAxis::Vertical;
    float length = vertical ? padding.z + padding.w : padding.x + padding.y;
    int count = 0;
    for (size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.GetChild(i);
        const RectTransform* r = child->GetComponent<RectTransform>();
        if (!child->activeSelf() || !r || r->ignoreLayout) continue;
        const glm::vec2 s = PreferredSize(*child, crossSize, axis);
        length += vertical ? s.y : s.x;
        ++count;
    }
    // Spacing goes between children only: three of 30 with spacing 5 and padding 10 at both ends
    // make 120. With no children the max keeps the gap count at 0, leaving the padding.
    return length + spacing * float(std::max(0, count - 1));
}

bool LayoutGroup::Arrange(GameObject& object, RectTransform& rect) {
    const bool vertical = axis == LayoutAxis::Vertical;
    const UiRect box = rect.layoutRect();
    const float cross = vertical ? box.width - padding.x - padding.y : box.height - padding.z - padding.w;
    bool resized = false;
    if (fitContent) {
        const float want = ContentLength(object, cross);
        const float have = vertical ? box.height : box.width;
        // The tolerance keeps rounding noise from being reported as a resize. The size delta moves
        // by the difference, while box keeps the old size, so the children below are placed in the
        // rect read at the start.
        if (std::fabs(want - have) > 1e-3f) {
            (vertical ? rect.sizeDelta.y : rect.sizeDelta.x) += want - have;
            resized = true;
        }
    }
    // Rects are held by their lower left corner with y growing upwards, so a column starts at the
    // top and counts down: from 90, a child of 30 sits at y 60 and, with spacing 5, the next
    // starts from 55.
    float at = vertical ? box.y + box.height - padding.z : box.x + padding.x;
    for (size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.GetChild(i);
        RectTransform* r = child->GetComponent<RectTransform>();
        if (!child->activeSelf() || !r || r->ignoreLayout) continue;
        const glm::vec2 s = PreferredSize(*child, cross, axis);
        const glm::vec2 offset = r->tween().offset;
        UiRect placed;
        if (vertical) {
            const float w = stretchCross ? cross : s.x;
            const float x = box.x + padding.x + (cross - w) * crossAlign;
            placed = {x, at - s.y, w, s.y};
            at -= s.y + spacing;
        } else {
            const float h = stretchCross ? cross : s.y;
            // Alignment 0 means the top of a row, the high end of y, hence the flip. A stretched
            // child leaves no spare room, so crossAlign then has no effect.
            const float y = box.y + padding.w + (cross - h) * (1 - crossAlign);
            placed = {at, y, s.x, h};
            at += s.x + spacing;
        }
        // The tween offset is added after the running position has moved on, so an animated child
        // shifts without pushing its siblings.
        placed.x += offset.x;
        placed.y += offset.y;
        r->SetLayoutRect(placed);
    }
    return resized;
}

}  // namespace engine
