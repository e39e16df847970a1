// The clips' events by name: an unknown name is content the hero has no operation for and is left alone.
#include "game/runner/HeroClipEvents.h"

#include "game/runner/HeroController.h"

void HeroClipEvents::OnAnimationEvent(const std::string& name) {
    HeroController* h = hero.Get();
    if (!h) return;
    if (name == "PlaySneakerLeft")
        h->PlaySneakerLeft();
    else if (name == "PlaySneakerRight")
        h->PlaySneakerRight();
}

void HeroClipEvents::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(hero);
}
