// Motion of the gallery's samples: a slow sine for the fills, a steady turn, a popup on a clock.
#include "game/showcase/GalleryMotion.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/widgets/Image.h"

void GalleryMotion::Start() {
    // open from the first frame, so that a short run shows the panel
    popupOpen_ = true;
    if (engine::Animator* a = popup.Get()) a->SetTrigger("TriOpen");
}

void GalleryMotion::Update() {
    const float t = float(engine().time().unscaledTime);
    for (size_t i = 0; i < fills.size(); ++i)
        if (engine::Image* image = fills[i].Get()) image->fillAmount = 0.55f + 0.45f * std::sin(t * 1.3f + float(i) * 2.1f + 4.3f);
    if (engine::GameObject* m = model.Get()) m->transform().SetLocalEulerAngles({20, std::fmod(t * 60, 360.0f), 0});
    popupClock_ += engine().time().unscaledDeltaTime;
    if (popupClock_ >= popupEvery) {
        popupClock_ = 0;
        popupOpen_ = !popupOpen_;
        if (engine::Animator* a = popup.Get()) a->SetTrigger(popupOpen_ ? "TriOpen" : "TriClose");
    }
}
