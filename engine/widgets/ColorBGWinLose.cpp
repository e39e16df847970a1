// Materials are shared assets: every box drawn with them changes together, as the result box expects.
#include "engine/widgets/ColorBGWinLose.h"

#include "engine/render/Material.h"

namespace engine {

void ColorBGWinLose::SetColor(bool winStatus) {
    if (Material* m = matBackground.Get()) m->SetColor("_Color", winStatus ? winBackground : loseBackground);
    if (Material* m = matGlow.Get()) m->SetColor("_Color", winStatus ? winGlow : loseGlow);
}

}  // namespace engine
