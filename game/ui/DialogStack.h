// The dialogs shown now, newest on top: the back key goes to the top one, and "is any dialog open" is asked here.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/GameDialogs.h"

namespace engine {
class Engine;
}

class GameDialog;

class DialogStack : public engine::ComponentOf<DialogStack>, public GameDialogs {
public:
    // The scene's stack, through the dialogs role; null in a scene without one.
    static DialogStack* Find(engine::Engine& engine);

    void Push(GameDialog& dialog);
    void Remove(GameDialog& dialog);
    GameDialog* Top() const;

    // Also true in the frame whose back key closed the last dialog, so that the same key press does not go on
    // to open the pause or settings dialog.
    bool AnyDialogShowing() const override;
    // The pause and settings dialogs come with their own pages; until then the key only says so in the log.
    void PauseGame() override;
    void OpenSettings() override;
    void BuyScoreBooster() override;

    void Update() override;

private:
    std::vector<engine::Handle<GameDialog>> shown_;
    uint64_t backFrame_ = ~uint64_t{0};
};
