// Places the children of a widget in a column or a row by their preferred sizes, with padding and spacing.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace engine {

class RectTransform;

enum class LayoutAxis { Vertical, Horizontal };

class LayoutGroup : public ComponentOf<LayoutGroup> {
public:
    static const FieldTable<LayoutGroup>& Fields();

    LayoutAxis axis = LayoutAxis::Vertical;
    glm::vec4 padding{0.0f};  // left, right, top, bottom
    float spacing = 0;
    // Children fill the cross axis (the width of a column, the height of a row).
    bool stretchCross = true;
    // Where children sit across the axis when they do not stretch: 0 start, 0.5 centre, 1 end.
    float crossAlign = 0.5f;
    // The group's own size along the axis follows its children (a scroll list's content).
    bool fitContent = false;

    // Sets every laid-out child's rect; true when fitContent changed the group's own size.
    bool Arrange(GameObject& object, RectTransform& rect);
    // The size the children ask for along the axis, padding and spacing included.
    float ContentLength(GameObject& object, float crossSize) const;

    // A child's size: its preferred size where set, else what its graphic asks, else its size delta.
    static glm::vec2 PreferredSize(GameObject& child, float crossSize, LayoutAxis axis);
};

}  // namespace engine
