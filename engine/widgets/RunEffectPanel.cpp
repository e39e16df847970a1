// The panel's animator does the showing; the panel only starts it and ends itself.
#include "engine/widgets/RunEffectPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace engine {

void RunEffectPanel::Start() {
    if (!startOpen) return;
    if (Animator* animator = GetComponent<Animator>()) animator->SetTrigger("TriOpen");
    engine().Destroy(&gameObject(), timeRun);
}

void RunEffectPanel::CallClose() {
    if (Animator* animator = GetComponent<Animator>()) animator->SetTrigger("TriClose");
}

}  // namespace engine
