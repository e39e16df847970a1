// Canvases in sort order; the pointer goes to the topmost one with a widget under it.
#include "engine/widgets/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/widgets/Canvas.h"

namespace engine {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}

UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Find(Engine& engine) { return engine.GetSystem<UiSystem>(); }

void UiSystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::Layout() {
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* c : canvases_) c->Layout(engine_.input().screenSize());
}

void UiSystem::Build(UiDrawList& out) {
    Layout();
    out.atlas = &atlas_;
    for (Canvas* c : canvases_) c->Build(out);
}

void UiSystem::OnFrameBegin(Engine& engine) {
    Layout();
    const double now = engine.time().unscaledTime;
    // a copy: a click may hide a page and with it a canvas
    const std::vector<Canvas*> order(canvases_.rbegin(), canvases_.rend());
    for (const InputEvent& e : engine.input().pointerEvents()) {
        for (Canvas* c : order) {
            if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) continue;
            if (c->HandlePointer(e, now)) break;
        }
    }
}

}  // namespace engine
