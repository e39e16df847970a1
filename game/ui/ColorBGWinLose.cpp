// Materials are shared assets: every box drawn with them changes together, as the result box expects.
#include "game/ui/ColorBGWinLose.h"

#include "engine/render/Material.h"

void ColorBGWinLose::SetColor(bool winStatus) {
    if (engine::Material* m = matBackground.Get()) m->SetColor("_Color", winStatus ? winBackground : loseBackground);
    if (engine::Material* m = matGlow.Get()) m->SetColor("_Color", winStatus ? winGlow : loseGlow);
}
