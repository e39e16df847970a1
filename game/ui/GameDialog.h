// A dialog root: shown with its "TriOpen" trigger, closed with "TriClose" and hidden at the end of the closing
// animation ("DeactiveBox"); while shown it sits on the dialog stack, which gives it the back key.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/NotCopied.h"

class GameDialog : public engine::ComponentOf<GameDialog>, public engine::AnimationEventReceiver {
public:
    // What the back key does while this dialog is on top; Close when unset.
    engine::NotCopied<std::function<void()>> onBack;

    // Shows the root and plays the opening; the dialog goes on top of the stack.
    void Open();
    // Plays the closing; the root hides itself when it ends. The dialog leaves the stack at once.
    void Close();
    // Hides at once, without the closing animation.
    void Hide();
    void Back();
    // Between Open and Close (or Hide).
    bool shown() const { return shown_; }

    void OnAnimationEvent(const std::string& name) override;
    void OnDisable() override;

private:
    void Trigger(const std::string& trigger);
    bool shown_ = false;
};
