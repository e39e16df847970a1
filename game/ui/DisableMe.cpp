// Hiding is immediate; the scratch-card page decides for itself whether there is a card to open it for.
#include "game/ui/DisableMe.h"

#include "engine/core/Engine.h"
#include "game/core/ScratchCardHandOff.h"

void DisableMe::DisableObjects() {
    gameObject().SetActive(false);
}

void DisableMe::DisableShowCardPage() {
    gameObject().SetActive(false);
    if (auto* handOff = engine().roles().Require<ScratchCardHandOff>()) handOff->ShowScratchCardPage();
}
