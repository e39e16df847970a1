// Switching between the page roots of the record.
#include "game/ui/PageRoots.h"

#include "engine/core/GameObject.h"

// The pointers lead to the record's own fields, so a page registered later is seen too.
std::vector<Modules::ObjectRef*> PageRoots::All() {
    return {&Modules::containMainGame,  &Modules::containHeroConstruct, &Modules::containAchievement,
            &Modules::containShopItem,  &Modules::containHighScore,     &Modules::containOpenBox,
            &Modules::containWheelSpin, &Modules::containScratchCard,   &Modules::containRank};
}

// Unset fields are skipped. The root is activated last and need not be registered itself to be
// shown.
void PageRoots::ShowOnly(engine::GameObject* root) {
    for (Modules::ObjectRef* ref : All()) {
        engine::GameObject* page = ref->Get();
        if (page && page != root) page->SetActive(false);
    }
    if (root) root->SetActive(true);
}
