// Opening and closing a dialog through its animator, and its place on the dialog stack.
#include "game/ui/GameDialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ui/DialogStack.h"

void GameDialog::Open() {
    gameObject().SetActive(true);
    shown_ = true;
    Trigger("TriOpen");
    if (DialogStack* stack = DialogStack::Find(engine())) stack->Push(*this);
}

void GameDialog::Close() {
    if (!shown_) return;
    shown_ = false;
    if (DialogStack* stack = DialogStack::Find(engine())) stack->Remove(*this);
    auto* animator = GetComponent<engine::Animator>();
    if (!animator || !gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    animator->ResetTrigger("TriOpen");
    animator->SetTrigger("TriClose");
}

void GameDialog::Hide() {
    shown_ = false;
    if (DialogStack* stack = DialogStack::Find(engine())) stack->Remove(*this);
    gameObject().SetActive(false);
}

void GameDialog::Back() {
    if (onBack)
        onBack();
    else
        Close();
}

void GameDialog::OnAnimationEvent(const std::string& name) {
    // a closing that was overtaken by a new opening leaves the dialog shown
    if (name == "DeactiveBox" && !shown_) gameObject().SetActive(false);
}

void GameDialog::OnDisable() {
    // hidden from outside (its page went away): it is no longer on the stack
    if (!shown_) return;
    shown_ = false;
    if (DialogStack* stack = DialogStack::Find(engine())) stack->Remove(*this);
}

void GameDialog::Trigger(const std::string& trigger) {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->ResetTrigger("TriClose");
        animator->SetTrigger(trigger);
    }
}
