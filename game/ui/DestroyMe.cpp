// Destroyed objects leave the tree at once and are freed after the frame, so the calling animation ends its step.
#include "game/ui/DestroyMe.h"

#include "engine/core/Engine.h"

void DestroyMe::DestroyObjects() {
    engine().Destroy(&gameObject());
}
