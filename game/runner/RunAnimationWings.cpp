// The wing clips' chain: the next one starts when the last has played out; a gear page leaves the wings still.
#include "game/runner/RunAnimationWings.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/core/Modules.h"

void RunAnimationWings::OnEnable() {
    const engine::GameObject* main = Modules::containMainGame.Get();
    if (!main || !main->activeInHierarchy()) return;
    myAnimation = GetComponent<engine::Animation>();
    indexRun = 0;
    mesRun = PlayStep();
}

void RunAnimationWings::OnDisable() {
    indexRun = 0;
    mesRun = false;
}

void RunAnimationWings::Update() {
    const engine::Animation* player = myAnimation.Get();
    if (!mesRun || !player || player->IsPlaying() || listIndex.empty()) return;
    indexRun = (indexRun + 1) % static_cast<int32_t>(listIndex.size());
    mesRun = PlayStep();
}

bool RunAnimationWings::PlayStep() {
    engine::Animation* player = myAnimation.Get();
    if (!player || listIndex.empty()) return false;
    const int32_t clip = listIndex[static_cast<size_t>(indexRun)];
    // an order that names no clip stops the chain rather than reading past the list
    if (clip < 0 || static_cast<size_t>(clip) >= listAnimations.size()) return false;
    player->PlayFromStart(listAnimations[static_cast<size_t>(clip)], engine::WrapMode::Once, speedAni);
    return true;
}

void RunAnimationWings::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(myAnimation);
}
