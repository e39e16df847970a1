// Showing and hiding the chunk pool with the main page.
#include "game/ui/CheckActiveMain.h"

#include "engine/core/GameObject.h"
#include "game/core/Modules.h"

void CheckActiveMain::ShowPool(bool show) {
    if (engine::GameObject* pool = Modules::poolTerrains.Get()) pool->SetActive(show);
}
