// The screen-covering effect of the bonus road and the temple: a full-screen panel on a canvas of its own, above
// everything else, faded in and out by its animator.
#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
}

class BonusEffectPanel {
public:
    BonusEffectPanel() = delete;
    // Draws above every other canvas.
    static constexpr int kSortOrder = 100;

    // Builds the panel hidden, with the animator "BGEffectBonusRoad" of the clips file, and registers it as
    // Modules::panelBGEffectBonus. Returns why the clips file was refused, or nothing.
    static std::string Build(engine::Engine& engine, const std::string& clipsFile);
};
