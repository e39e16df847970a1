// The draw is from the engine's one seeded source, so a run with the same seed shows the same decorations.
#include "game/ui/RandomSet.h"

#include <cstddef>

#include "engine/core/Engine.h"

void RandomSet::Start() {
    const auto index = static_cast<size_t>(engine().random().Range(0, 3));
    // a list of fewer than three entries shows nothing for a draw past its end
    if (index >= SetDisplay.size()) return;
    if (engine::GameObject* shown = SetDisplay[index].Get()) shown->SetActive(true);
}
