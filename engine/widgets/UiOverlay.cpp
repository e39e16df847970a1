// The overlay pass owns its GL renderer and a reused draw list.
#include "engine/widgets/UiOverlay.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UiRenderer.h"
#include "engine/widgets/UiSystem.h"

namespace engine {

UiSystem& UiOverlay::Install(Engine& engine) {
    // A system that already exists is returned as it is, with no second Attach, so repeated calls
    // do not add another pass that would draw the widgets twice.
    if (UiSystem* ui = UiSystem::Find(engine)) return *ui;
    UiSystem& ui = engine.AddSystem<UiSystem>(engine);
    if (Renderer* renderer = engine.GetSystem<Renderer>()) {
        std::string error;
        if (!Attach(*renderer, ui, error)) engine.log().Info("widgets: the overlay shader did not build: " + error);
    }
    return ui;
}

bool UiOverlay::Attach(Renderer& renderer, UiSystem& ui, std::string& error, int order) {
    auto gl = std::make_shared<UiRenderer>();
    if (!gl->Init(error)) return false;
    auto list = std::make_shared<UiDrawList>();
    // The callback shares ownership of the GL renderer and the list, but holds ui by reference, so
    // ui must outlive it. The list's methods append, hence the Clear before each Build.
    renderer.AddOverlay(
        [gl, list, &ui](const OverlayContext& context) {
            list->Clear();
            ui.Build(*list);
            gl->Draw(*list, context.renderer, context.screen);
        },
        order);
    return true;
}

}  // namespace engine
