// One pending hide at a time, keyed by name like every timer.
#include "game/ui/WarningHoverboard.h"

#include <string>

#include "engine/widgets/Text.h"

void WarningHoverboard::ShowWarning(int totalSkis) {
    if (engine::Text* t = textNumber.Get()) t->text = std::to_string(totalSkis);
    gameObject().SetActive(true);
    CancelInvoke("HideWarning");
    Invoke("HideWarning", timeShow, [this] { gameObject().SetActive(false); });
}
