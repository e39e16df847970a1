// Builds the bonus effect's canvas, its covering image and its animator.
#include "game/ui/BonusEffectPanel.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiOverlay.h"
#include "game/core/Modules.h"

std::string BonusEffectPanel::Build(engine::Engine& engine, const std::string& clipsFile) {
    engine::AnimatorLibrary library;
    std::string error;
    if (!library.LoadFile(clipsFile, error)) return error;
    auto controller = library.Find("BGEffectBonusRoad");
    if (!controller) return clipsFile + ": no animator \"BGEffectBonusRoad\"; add it under \"animators\"";
    // the scene's widgets are drawn over the 3D view; the first canvas of the scene puts the overlay in place
    engine::UiOverlay::Install(engine);
    engine::GameObject* root = engine.CreateObject("BonusEffectCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortOrder = kSortOrder;
    engine::GameObject* panel = canvas->CreateWidget("BGEffectBonus");
    panel->GetComponent<engine::RectTransform>()->Stretch();
    // a bright sky blue: the leap and the drop read as a flash through the clouds
    auto* cover = panel->AddComponent<engine::Image>();
    cover->color = {0.78f, 0.92f, 1.0f, 1.0f};
    // it stays shown, cleared to nothing, after an exit: the swipes under it must still reach the page
    cover->raycastTarget = false;
    panel->AddComponent<engine::Animator>()->SetController(controller);
    panel->SetActive(false);
    Modules::panelBGEffectBonus = panel;
    return {};
}
