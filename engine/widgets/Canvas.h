// The root of a widget tree: lays it out on its reference screen scaled to the real one, routes the pointer to
// the topmost widget under it and lists what to draw.
#pragma once

#include <map>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/core/NotCopied.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/UiDrawList.h"

namespace engine {

class RectTransform;
class UiSystem;

// A copy takes the draw order; presses held by the original's widgets stay the original's.
class Canvas : public ComponentOf<Canvas> {
public:
    static const FieldTable<Canvas>& Fields();

    // A tall phone screen, until the canvas's builder sets its own.
    static constexpr glm::vec2 kDefaultReferenceSize{480, 800};
    // Movement before a press becomes a drag, in reference units.
    static constexpr float kDragThreshold = 10;

    // Canvases draw in rising order and take the pointer in falling order.
    int sortOrder = 0;
    // The screen the widgets are placed on, in reference units; the whole of it fits on the real screen.
    glm::vec2 referenceSize = kDefaultReferenceSize;

    // A new widget object with a rect, under `parent` (this canvas's object when null).
    GameObject* CreateWidget(const std::string& name, GameObject* parent = nullptr);

    // Pixels per reference unit: the whole reference screen fits, the longer side gets more room.
    float scale() const { return scale_; }
    // The canvas in reference units: the reference width on a screen taller than the reference, the reference
    // height on a wider one.
    glm::vec2 size() const { return size_; }
    glm::vec2 ScreenToCanvas(glm::vec2 pixels) const { return scale_ > 0 ? pixels / scale_ : pixels; }

    // Lays out every active widget for a screen of this many pixels.
    void Layout(glm::vec2 screenPixels);
    // Appends this canvas's quads, in drawing order.
    void Build(UiDrawList& out);
    // The component that takes a press here (canvas units), or null: the topmost widget under the
    // point that catches the pointer, then its nearest handler up the tree.
    Component* HandlerAt(glm::vec2 point) const;
    // Routes one pointer event (screen pixels); false when it is not this canvas's: a press on no widget
    // of it, or a move or release of a press it does not hold.
    bool HandlePointer(const InputEvent& event, double now);
    // Ends every press as if the pointer had gone (the canvas is hidden).
    void CancelPresses();
    void CancelPress(int pointerId);
    // Whether a press on this pointer is held by one of this canvas's widgets.
    bool IsPressed(int pointerId) const { return presses_->count(pointerId) != 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Press {
        Handle<Component> target;   // got the press
        Handle<Component> dragger;  // gets the drag, once there is one
        PointerEvent event;
        bool dragging = false;
    };
    void LayoutNode(GameObject& object, RectTransform& rect, const RectTransform* parent);
    void BuildNode(GameObject& object, UiDrawList& out, const UiRect* clip);
    GameObject* HitNode(GameObject& object, glm::vec2 point, const UiRect* clip) const;
    static PointerHandler* AsHandler(Component* c);

    float scale_ = 1;
    glm::vec2 size_ = kDefaultReferenceSize;
    NotCopied<std::map<int, Press>> presses_;
    NotCopied<UiSystem*> system_;
};

}  // namespace engine
