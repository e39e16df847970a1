// A one-shot sound through the game's sounds, so it is silent with effects off.
#include "game/ui/PlayAudioOnEnable.h"

#include "engine/core/Engine.h"
#include "game/core/Modules.h"
#include "game/core/SoundPlayer.h"

void PlayAudioOnEnable::OnEnable() {
    if (auto* sounds = engine().roles().Require<SoundPlayer>()) sounds->PlayAudioClipFree(Modules::audioBonusText);
}
