// The stack of shown dialogs and the back key.
#include "game/ui/DialogStack.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "game/ui/GameDialog.h"

DialogStack* DialogStack::Find(engine::Engine& engine) {
    return dynamic_cast<DialogStack*>(engine.roles().Find<GameDialogs>());
}

// Removing the dialog first keeps one entry per dialog, so opening a dialog that is already shown
// moves it to the top.
void DialogStack::Push(GameDialog& dialog) {
    Remove(dialog);
    shown_.emplace_back(&dialog);
}

void DialogStack::Remove(GameDialog& dialog) {
    // Entries whose dialog no longer exists are swept out in the same pass.
    std::erase_if(shown_, [&](const engine::Handle<GameDialog>& h) { return !h.Get() || h.Get() == &dialog; });
}

GameDialog* DialogStack::Top() const {
    // Searched from the newest entry down, because a handle whose dialog has gone gives null until
    // the next Remove.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (GameDialog* d = it->Get()) return d;
    return nullptr;
}

bool DialogStack::AnyDialogShowing() const {
    return Top() != nullptr || backFrame_ == engine().time().frameCount;
}

void DialogStack::PauseGame() {
    engine().log().Info("dialogs: the pause dialog is not in this build yet");
}

void DialogStack::OpenSettings() {
    engine().log().Info("dialogs: the settings dialog is not in this build yet");
}

void DialogStack::BuyScoreBooster() {
    engine().log().Info("dialogs: the buy-more box for score boosters is not in this build yet");
}

void DialogStack::Update() {
    if (!engine().input().GetKeyDown(engine::Key::Escape)) return;
    GameDialog* top = Top();
    if (!top) return;
    // The frame is noted before Back runs, as Back may empty the stack and AnyDialogShowing must
    // still answer true for this frame.
    backFrame_ = engine().time().frameCount;
    top->Back();
}
