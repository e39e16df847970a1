// The panel's animator does the showing; the panel only starts it and ends itself.
#include "game/ui/RunEffectPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

void RunEffectPanel::Start() {
    if (!startOpen) return;
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
    engine().Destroy(&gameObject(), timeRun);
}

void RunEffectPanel::CallClose() {
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
}
