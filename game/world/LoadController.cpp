// The loading screen's steps: start, build, check the progress every 0.02 s, hand over to the game scene.
#include "game/world/LoadController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/world/BootTexts.h"
#include "game/world/CreatePoolTerrains.h"

namespace {

// The loading runs as a chain of timed calls: CallStart registers the pools and, a second later,
// CallRun starts the chunk pool, after which CheckProgress re-arms itself until the work is done.
// The pool's load index splits the work in two: 0 while the package is fetched, above 0 while
// chunks are built, and the bar fills once for each. A full bar in the second phase sets closing_
// to 0, which lets Update fade the closing panel in until NextScene loads the game scene.
constexpr float kCheckSeconds = 0.02f;

}  // namespace

std::string LoadController::ProgressLine(int indexLoad, float fill, bool offline, int language) {
    const float shown = std::clamp(fill, 0.0f, 1.0f);
    // Rounds to the nearest whole percent, so a fill of 0.456 reads 46%; the clamp above keeps a
    // fill outside 0 to 1 from showing as less than 0% or more than 100%.
    const int percent = static_cast<int>(std::nearbyint(shown * 100.0f));
    std::string line = std::string(indexLoad == 0 ? "Downloading (" : "Installing (") + std::to_string(percent) + "%)";
    if (offline) line += " \xC2\xB7 " + BootTexts::Get("loadingOffline", language);
    return line;
}

CreatePoolTerrains* LoadController::Pool() const {
    engine::GameObject* pool = poolTerrains.Get();
    return pool ? pool->GetComponent<CreatePoolTerrains>() : nullptr;
}

void LoadController::CallStart() {
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    Invoke("CallRun", 1.0f, [this] { CallRun(); });
}

void LoadController::CallRun() {
    CreatePoolTerrains* pool = Pool();
    if (!pool) {
        engine().log().Info("loading: no chunk pool to build");
        return;
    }
    pool->StartLoading();
    Invoke("CheckProgress", kCheckSeconds, [this] { CheckProgress(); });
}

void LoadController::CheckProgress() {
    CreatePoolTerrains* pool = Pool();
    if (!pool) return;
    const float fill = pool->GetPercent();
    const float shown = std::clamp(fill, 0.0f, 1.0f);
    engine::Image* bar = imgProgress.Get();
    // Bar, line and panel are each optional: with an empty handle the drawing is skipped and the
    // checks go on.
    if (bar) {
        bar->fillAmount = shown;
        bar->color = colorStart + (colorEnd - colorStart) * shown;
    }
    if (engine::Text* line = typeStateLoad.Get())
        line->text = ProgressLine(pool->GetIndexLoad(), fill, pool->offlineTrack, Modules::indexLanguage);
    // Tests the unclamped fill. Index 0 means the download is complete and the build must still be
    // started; a higher index means the chunks are ready.
    if (fill >= 1.0f) {
        if (pool->GetIndexLoad() > 0) {
            if (bar) bar->color.a = 0;
            if (engine::GameObject* panel = effectPanel.Get()) {
                panel->SetActive(true);
                closing_ = 0;
            }
            Invoke("NextScene", kHandOverSeconds, [this] { NextScene(); });
            // Leaves without arming another check, so the hand-over is scheduled once.
            return;
        }
        // the package is in: the bar starts again for building
        if (bar) bar->fillAmount = 0;
        pool->CallStart();
    }
    Invoke("CheckProgress", kCheckSeconds, [this] { CheckProgress(); });
}

void LoadController::NextScene() {
    CancelInvoke();
    engine().LoadScene(nameSceneLoad);
}

void LoadController::Update() {
    // the closing panel fades in over the hand-over
    if (closing_ < 0) return;
    closing_ += engine().time().deltaTime;
    engine::GameObject* panel = effectPanel.Get();
    // Opacity follows the time since the full bar: 0.6 s of the 1.2 s gives 0.5.
    if (auto* image = panel ? panel->GetComponent<engine::Image>() : nullptr)
        image->color.a = std::min(1.0f, closing_ / kHandOverSeconds);
}
