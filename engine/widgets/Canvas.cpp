// Canvas layout and drawing: one depth-first walk in child order, so later children lie on top.
#include "engine/widgets/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ModelView.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiSystem.h"

namespace engine {

const FieldTable<Canvas>& Canvas::Fields() {
    // Layout divides by `referenceSize`, hence the range above 0.
    static const FieldTable<Canvas> table = FieldTable<Canvas>("Canvas")
                                                .Add("sortOrder", &Canvas::sortOrder)
                                                .Add("referenceSize", &Canvas::referenceSize, FieldRange::Above(0));
    return table;
}

GameObject* Canvas::CreateWidget(const std::string& name, GameObject* parent) {
    GameObject* object = engine().CreateObject(name, parent ? parent : &gameObject());
    // Layout, drawing and hit tests all skip an object without a RectTransform, together with
    // everything below it.
    object->AddComponent<RectTransform>();
    return object;
}

void Canvas::OnEnable() {
    system_ = UiSystem::Find(engine());
    if (system_) system_->Register(*this);
    else engine().log().Info("canvas \"" + gameObject().name() + "\" has no UiSystem; add one to the engine first");
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnDisable() {
    // Ends every press while the canvas still has its system, so none carries over to the next
    // enabling.
    CancelPresses();
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
}

void Canvas::Layout(glm::vec2 screen) {
    // The smaller ratio lets the whole reference area fit, and the other axis gains room: a 1000 x
    // 500 reference on a 2000 x 2000 screen gives scale 2 and a canvas of 1000 x 1000 units. The
    // lower bound keeps the division below finite for a screen of zero size.
    scale_ = std::max(std::min(screen.x / referenceSize.x, screen.y / referenceSize.y), 1e-3f);
    size_ = screen / scale_;
    RectTransform* root = GetComponent<RectTransform>();
    if (!root) return;
    root->SetLayoutRect({0, 0, size_.x, size_.y});
    root->ResolveTransform(UiXform{}, 1);
    LayoutNode(gameObject(), *root, nullptr);
}

// Parents come before children: a child's place, transform and alpha all derive from its parent's,
// which must be final by then.
void Canvas::LayoutNode(GameObject& object, RectTransform& rect, const RectTransform* parent) {
    LayoutGroup* group = object.GetComponent<LayoutGroup>();
    if (group && !group->enabled()) group = nullptr;
    // The root has no parent, so it is arranged once and keeps the rect that Layout gave it.
    if (group && group->Arrange(object, rect) && parent) {
        // the group resized its own rect to fit its children: place it again inside its parent
        rect.Resolve(parent->layoutRect(), parent->xform(), parent->alpha());
        // Placing the rect again may have moved it, so the children are arranged a second time
        // from the final rect.
        group->Arrange(object, rect);
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (!child->activeSelf()) continue;
        RectTransform* r = child->GetComponent<RectTransform>();
        if (!r) continue;
        // A group has already set the rects of its children, so they only take on the transform
        // and alpha; resolving them fully would undo the arrangement. Children with `ignoreLayout`
        // are placed as if there were no group.
        if (!group || r->ignoreLayout) r->Resolve(rect.layoutRect(), rect.xform(), rect.alpha());
        else r->ResolveTransform(rect.xform(), rect.alpha());
        LayoutNode(*child, *r, &rect);
    }
}

void Canvas::Build(UiDrawList& out) {
    if (system_) out.atlas = &system_->atlas();
    BuildNode(gameObject(), out, nullptr);
}

void Canvas::BuildNode(GameObject& object, UiDrawList& out, const UiRect* clip) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    // An almost transparent object hides its whole subtree, and HitNode uses the same limit, so
    // what is not drawn cannot be pressed.
    if (!rect || rect->alpha() <= 0.001f) return;
    const UiRect shown = rect->rect();
    // Canvas units to pixels: at scale 2, a rect at (10, 5) of 100 x 40 becomes (20, 10) of 200 x
    // 80.
    const UiRect pixels{shown.x * scale_, shown.y * scale_, shown.width * scale_, shown.height * scale_};
    GraphicContext context{pixels, scale_ * rect->xform().a, clip, rect->alpha(), this};
    // Declared outside the `if` because `childClip` may point to it until the last child is built.
    UiRect masked;
    const UiRect* childClip = clip;
    if (Mask* mask = object.GetComponent<Mask>(); mask && mask->enabled()) {
        // Nested masks narrow each other. The object's own graphics still use the inherited clip
        // in `context`; only the model view and the children get the new one.
        masked = clip ? pixels.Intersect(*clip) : pixels;
        childClip = &masked;
        if (masked.empty()) return;
        // Skips only this object's graphics; children take their alpha from their own
        // RectTransform.
        if (!mask->showMaskGraphic) context.alpha = 0;
    }
    if (context.alpha > 0)
        for (const auto& c : object.components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && !g->IsDestroyed()) g->Draw(out, context);
    // Drawn above the object's own graphics and below its children.
    if (ModelView* view = object.GetComponent<ModelView>(); view && view->enabled()) view->Draw(out, pixels, childClip);
    for (size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child->activeSelf()) BuildNode(*child, out, childClip);
    }
}

PointerHandler* Canvas::AsHandler(Component* c) {
    if (!c || !c->IsActiveAndEnabled()) return nullptr;
    return dynamic_cast<PointerHandler*>(c);
}

// Mirrors BuildNode but works in canvas units, so no scale is applied to rects or clips.
GameObject* Canvas::HitNode(GameObject& object, glm::vec2 point, const UiRect* clip) const {
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect || rect->alpha() <= 0.001f) return nullptr;
    const UiRect shown = rect->rect();
    UiRect masked;
    const UiRect* childClip = clip;
    if (Mask* mask = object.GetComponent<Mask>(); mask && mask->enabled()) {
        masked = clip ? shown.Intersect(*clip) : shown;
        childClip = &masked;
    }
    // Last child first, the reverse of drawing, so the topmost widget wins. Children are tried
    // before the object's own bounds, so one that sticks out of its parent can still be hit unless
    // a mask cuts it off.
    for (size_t i = object.childCount(); i-- > 0;) {
        GameObject* child = object.GetChild(i);
        if (!child->activeSelf()) continue;
        if (GameObject* hit = HitNode(*child, point, childClip)) return hit;
    }
    if (!shown.Contains(point) || (clip && !clip->Contains(point))) return nullptr;
    for (const auto& c : object.components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        // A raycast graphic catches the point even when its object handles no input; HandlerAt
        // then looks for a handler further up.
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget) return &object;
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->BlocksPointer()) return &object;
    }
    return nullptr;
}

Component* Canvas::HandlerAt(glm::vec2 point) const {
    GameObject* hit = HitNode(gameObject(), point, nullptr);
    // A label inside a button is hit first, and the climb finds the button. If no ancestor up to
    // the canvas handles input the result is null, and widgets behind the hit one are not tried.
    for (GameObject* o = hit; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (PointerHandler* h = AsHandler(c.get()); h && h->BlocksPointer()) return c.get();
        if (o == &gameObject()) break;
    }
    return nullptr;
}

// Each pointer id has its own press, from a down on a handler until its up or cancel. The result
// tells whether this canvas took the event: a pointer without a press here returns false, so its
// moves and releases are not claimed.
bool Canvas::HandlePointer(const InputEvent& event, double now) {
    const glm::vec2 p = ScreenToCanvas(event.position);
    if (event.type == InputEvent::Type::PointerDown) {
        Component* target = HandlerAt(p);
        if (!target) return false;
        if (presses_->count(event.pointerId)) CancelPress(event.pointerId);  // its release never came
        Press& press = presses_.get()[event.pointerId];
        press.target = Handle<Component>(target);
        press.event = PointerEvent{event.pointerId, p, p, {0, 0}, now, false};
        AsHandler(target)->OnPointerDown(press.event);
        return true;
    }
    auto it = presses_->find(event.pointerId);
    if (it == presses_->end()) return false;
    Press& press = it->second;
    // Must come before the position is overwritten: a move from x 10 to x 14 gives a delta of 4.
    press.event.delta = p - press.event.position;
    press.event.position = p;
    PointerHandler* target = AsHandler(press.target.Get());
    if (event.type == InputEvent::Type::PointerMove) {
        // Measured from where the press began, so many small moves add up to a drag. If nobody
        // wants the drag, `dragging` stays false and the search runs again on the next move.
        if (!press.dragging && glm::length(p - press.event.pressPosition) >= kDragThreshold) {
            // the drag goes to the pressed widget if it wants it, else to its nearest ancestor that does
            for (GameObject* o = press.target ? &press.target->gameObject() : nullptr; o && !press.dragger;
                 o = o->parent())
                for (const auto& c : o->components())
                    if (PointerHandler* h = AsHandler(c.get()); h && h->WantsDrag()) {
                        press.dragger = Handle<Component>(c.get());
                        break;
                    }
            if (press.dragger) {
                press.dragging = true;
                press.event.dragging = true;
                // A drag taken by an ancestor ends the press on the widget. Clearing the target
                // means the release sends it neither OnPointerUp nor a click.
                if (press.dragger.Get() != press.target.Get() && target) {
                    target->OnPointerCancel();
                    press.target = nullptr;
                }
                AsHandler(press.dragger.Get())->OnBeginDrag(press.event);
            }
        }
        if (press.dragging)
            if (PointerHandler* d = AsHandler(press.dragger.Get())) d->OnDrag(press.event);
        return true;
    }
    if (event.type == InputEvent::Type::PointerUp) {
        // Copied and erased before any callback runs, so a handler that disables the canvas cannot
        // cancel this press again. `press` and `it` are invalid after the erase.
        const Press done = press;
        presses_->erase(it);
        // The drag ends before the release is reported; a widget that dragged itself gets both
        // calls, in that order.
        if (done.dragging)
            if (PointerHandler* d = AsHandler(done.dragger.Get())) d->OnEndDrag(done.event);
        if (target) {
            target->OnPointerUp(done.event);
            // a click needs the release over the pressed widget, and no drag that went to someone else
            if (HandlerAt(p) == done.target.Get()) target->OnPointerClick(done.event);
        }
        return true;
    }
    return false;
}

void Canvas::CancelPress(int pointerId) {
    auto it = presses_->find(pointerId);
    if (it == presses_->end()) return;
    // Taken out of the map first, as on release, so the callbacks below may cancel presses
    // themselves.
    const Press press = it->second;
    presses_->erase(it);
    if (PointerHandler* t = AsHandler(press.target.Get())) t->OnPointerCancel();
    // When the pressed widget is also the dragger it has just been told, so it is not cancelled
    // twice.
    if (press.dragging && press.dragger.Get() != press.target.Get())
        if (PointerHandler* d = AsHandler(press.dragger.Get())) d->OnPointerCancel();
}

// Starts from the first entry each time, since callbacks may change the map; CancelPress erases
// before it calls out, so every pass removes a press.
void Canvas::CancelPresses() {
    while (!presses_->empty()) CancelPress(presses_->begin()->first);
}

}  // namespace engine
