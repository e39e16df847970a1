// Counts the launch and loads the saved values as the loading scene is made.
#include "game/world/LoadDataGame.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/core/SavedKeys.h"

void LoadDataGame::Awake() {
    engine().time().timeScale = 1;
    Modules::totalUseGame = SavedKeys::LoadPlainInt(SavedKeys::kTotalUseGame);
    // the free hoverboard and key cool-downs count from the first launch
    if (Modules::totalUseGame == 0) {
        Modules::SaveNewDateTime("GetSkis");
        Modules::SaveNewDateTime("GetKey");
    }
    Modules::totalUseGame = std::min(std::max(Modules::totalUseGame, 0) + 1, kMaxUseGame);
    SavedKeys::SavePlainInt(SavedKeys::kTotalUseGame, Modules::totalUseGame);
    Modules::LoadDataSave();
}
