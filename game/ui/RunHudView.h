// The run HUD as its own widget tree: score and coins top right, the world leader and the next rival top left,
// the item buttons and the score-booster meter at the bottom, the two columns of power-up timer panels, and the
// swipe area beneath them all that the main page reads. The in-run layer shows it.
#pragma once

#include <string>

namespace engine {
class Canvas;
class Engine;
class GameObject;
}

class HudController;
class PageMainGame;

class RunHudView {
public:
    RunHudView() = delete;

    static constexpr const char* kRootName = "RunHud";

    struct Parts {
        engine::GameObject* root = nullptr;
        engine::Canvas* canvas = nullptr;
        HudController* hud = nullptr;
    };

    // Builds the tree under parent (a root of its own when null), registers its handles in the global record,
    // and hands its swipe area to page when there is one. The animators come from clipsFile; a file without them
    // leaves the panels without their open and close moves, which is logged.
    static Parts Build(engine::Engine& engine, engine::GameObject* parent, PageMainGame* page,
                       const std::string& clipsFile);
};
