// Checked each physics step, so a picture that arrives late still takes the placeholder away.
#include "game/ui/AutoDisableMe.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"

void AutoDisableMe::FixedUpdate() {
    const engine::Image* image = imageCheck.Get();
    if (image && image->sprite) gameObject().SetActive(false);
}
