// The page roots of the game scene, registered in the global record: one is shown, the others are hidden.
#pragma once

#include <vector>

#include "game/core/Modules.h"

class PageRoots {
public:
    PageRoots() = delete;

    // Every page root field of the record, the main page first.
    static std::vector<Modules::ObjectRef*> All();
    // Shows this root and hides every other registered one; a null root hides them all.
    static void ShowOnly(engine::GameObject* root);
};
