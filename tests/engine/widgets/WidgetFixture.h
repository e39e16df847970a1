// A headless engine with a widget system and one canvas, at a chosen screen size.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiSystem.h"
#include "tests/engine/core/EngineTestUtil.h"

namespace widgettest {

// Member order matters: e is declared before ui because the initialiser of ui adds the system to
// that engine.
struct WidgetScene {
    enginetest::HeadlessEngine e;
    engine::UiSystem& ui;
    engine::Canvas* canvas;

    explicit WidgetScene(glm::vec2 screen = {480, 800})
        : ui(e->AddSystem<engine::UiSystem>(*e.engine)), canvas(nullptr) {
        e->input().SetScreenSize(screen);
        canvas = e->CreateObject("Canvas")->AddComponent<engine::Canvas>();
    }
    // The position is an offset from the anchor. On the default 480 by 800 screen, a 200 by 100
    // widget anchored at {0.5, 0.5} covers x 140 to 340 and y 350 to 450.
    engine::GameObject* Widget(const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0},
                               engine::GameObject* parent = nullptr) {
        engine::GameObject* o = canvas->CreateWidget(name, parent);
        o->GetComponent<engine::RectTransform>()->Place(anchor, size, position);
        return o;
    }
    engine::RectTransform* Rect(engine::GameObject* o) { return o->GetComponent<engine::RectTransform>(); }
    // Screen pixels of a canvas point.
    glm::vec2 Pixels(glm::vec2 canvasPoint) const { return canvasPoint * canvas->scale(); }
    // These helpers just queue an event, so step a frame afterwards to have it handled. At canvas
    // scale 2 the point {240, 400} is injected as pixel {480, 800}.
    void Press(glm::vec2 canvasPoint) { e.backend->Inject(engine::InputEvent::PointerDown(Pixels(canvasPoint))); }
    void Move(glm::vec2 canvasPoint) { e.backend->Inject(engine::InputEvent::PointerMove(Pixels(canvasPoint))); }
    void Release(glm::vec2 canvasPoint) { e.backend->Inject(engine::InputEvent::PointerUp(Pixels(canvasPoint))); }
};

// A controller of the shipped clips file, read once.
inline std::shared_ptr<const engine::AnimatorController> ShippedController(const std::string& name) {
    // The static library is shared by all callers in the process, and the file is read while it is
    // still empty.
    static engine::AnimatorLibrary library;
    if (library.size() == 0) {
        std::string error;
        EXPECT_TRUE(library.LoadFile(std::string(RUNNER_SOURCE_DIR) + "/content/clips.json", error)) << error;
    }
    return library.Find(name);
}

}  // namespace widgettest
