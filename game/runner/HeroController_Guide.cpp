// The tutorial run: each allowed move of the hero advances the guide by one step, only from its own step.
#include "game/runner/HeroController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/runner/FlyCamLink.h"
#include "game/runner/MainPageGuide.h"

namespace {

// One row holds what the page shows once a step is done, so the row for step 0 already carries the
// prompt for step 1.
struct GuideStep {
    const char* text;
    float arrowDegrees;  // below 0: the arrow is hidden
};

// Indexed by the step being left: left, right, up, down.
constexpr GuideStep kGuideSteps[] = {
    {"playSwipeRight", 180.0f},
    {"playSwipeUp", 270.0f},
    {"playSwipeDown", 90.0f},
    {"playCatchFlyCam", -1.0f},
};

}

// The range test keeps the table index within 0 to 3, and a move made outside its own step changes
// nothing. After step 3 the counter stands at 4, which no row matches, so later calls return here.
void HeroController::AdvanceGuide(int fromStep) {
    if (Modules::gameGuide != "YES" || Modules::stepGuide != fromStep || fromStep < 0 || fromStep > 3) return;
    const GuideStep& step = kGuideSteps[fromStep];
    Modules::stepGuide = fromStep + 1;
    if (auto* page = Require<MainPageGuide>()) page->SetGuideText(step.text);
    if (touchDevice) {
        if (step.arrowDegrees < 0.0f) {
            if (GameObject* arrow = arrowGuide.Get()) arrow->SetActive(false);
        } else {
            RotateGuideArrow(step.arrowDegrees);
        }
    } else {
        // On keyboards the key just used goes idle and the next one plays: leaving step 1 idles
        // the right key and starts the up key. The last step hides all four.
        switch (fromStep) {
            case 0: SetGuideKey(keyLeft, "TriIdle"); SetGuideKey(keyRight, "TriPlay"); break;
            case 1: SetGuideKey(keyRight, "TriIdle"); SetGuideKey(keyUp, "TriPlay"); break;
            case 2: SetGuideKey(keyUp, "TriIdle"); SetGuideKey(keyDown, "TriPlay"); break;
            default:
                for (const ObjectRef* key : {&keyUp, &keyDown, &keyLeft, &keyRight})
                    if (GameObject* widget = key->Get()) widget->SetActive(false);
                break;
        }
    }
    // the guide's fly-cam comes at once, to be caught with the next jump
    if (fromStep == 3)
        if (auto* flyCam = Require<FlyCamLink>()) flyCam->CallGuideFlyCam();
}

// A missing widget or animator is skipped, so the guide's step still advances without it.
void HeroController::SetGuideKey(const ObjectRef& key, const char* trigger) {
    GameObject* widget = key.Get();
    if (!widget) return;
    if (auto* animator = widget->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

void HeroController::RotateGuideArrow(float degrees) {
    if (GameObject* arrow = arrowGuide.Get()) arrow->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, degrees));
}

// The flag lets the reminder through once while it stays set, so repeated calls do not bring back
// an arrow that was hidden in between.
void HeroController::ShowRemindCatchFlyCam() {
    if (showRemindCatch) return;
    showRemindCatch = true;
    if (GameObject* arrow = arrowGuide.Get()) {
        arrow->SetActive(true);
        RotateGuideArrow(270.0f);
    }
}

void HeroController::HideRemindCatchFlyCam() {
    if (GameObject* arrow = arrowGuide.Get()) arrow->SetActive(false);
}

void HeroController::RemoveGuide() {
    if (auto* page = Require<MainPageGuide>()) page->ShowMissionsChallenge();
    // The page is looked up again when the timer fires, rather than kept as a pointer for ten
    // seconds.
    Invoke("ShowTextBegin", 10.0f, [this] {
        if (auto* page = Require<MainPageGuide>()) page->ShowTextBegin();
    });
}
