// The not-enough-keys dialog's texts and its two ways out.
#include "game/ui/MessageBuyKeys.h"

#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/ui/GameDialog.h"
#include "game/ui/MainGameRun.h"
#include "game/ui/PageMainGame.h"

// Has the page write the current price and key count, then opens the dialog. Both buttons go
// through CloseOnce before they touch the run, so a second tap finds the dialog down and does
// nothing.
void MessageBuyKeys::StartShowMessage() {
    if (PageMainGame* p = page.Get()) {
        p->UpdateNeedKeys(Modules::RevivalPrice());
        p->UpdateKeys();
    }
    if (auto* dialog = GetComponent<GameDialog>()) {
        dialog->onBack = [this] { ButtonCancel(); };
        dialog->Open();
    }
}

bool MessageBuyKeys::CloseOnce() {
    auto* dialog = GetComponent<GameDialog>();
    if (!dialog || !dialog->shown()) return false;
    dialog->Hide();
    return true;
}

// HandleReborn is tried again once the dialog is down; a second refusal ends the offer instead of
// asking again.
void MessageBuyKeys::ButtonApply() {
    if (!CloseOnce()) return;
    MainGameRun* r = run.Get();
    if (r && !r->HandleReborn()) r->EndOfOffer();
}

void MessageBuyKeys::ButtonCancel() {
    if (!CloseOnce()) return;
    if (MainGameRun* r = run.Get()) r->EndOfOffer();
}

void MessageBuyKeys::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(run);
    map.Remap(page);
}
