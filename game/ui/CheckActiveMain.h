// On the main page's root: the 3D track (the chunk pool) is drawn only while the main page is shown.
#pragma once

#include "engine/core/Component.h"

class CheckActiveMain : public engine::ComponentOf<CheckActiveMain> {
public:
    void OnEnable() override { ShowPool(true); }
    void OnDisable() override { ShowPool(false); }

private:
    static void ShowPool(bool show);
};
