// The hero's way to the rest of the game: the roles it asks for, and the calls it makes most.
#include "game/runner/HeroController.h"

#include "engine/core/Engine.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TaskReports.h"
#include "game/runner/RunCamera.h"

// Gives the hero's other methods short calls to sound, tasks, camera and gear. Each call looks its
// role up again, so no pointer is kept between calls. When a role is absent the call does nothing,
// or answers with zero or false.
engine::RoleRegistry& HeroController::Roles() const {
    return engine().roles();
}

void HeroController::PlaySound(const Modules::ClipRef& clip) const {
    if (auto* sounds = Require<SoundPlayer>()) sounds->PlayAudioClipFree(clip);
}

void HeroController::Report(TaskEvent event, float value) const {
    if (auto* tasks = Require<TaskReports>()) tasks->Report(event, value);
}

void HeroController::SetCameraFollowDelay(float seconds) const {
    if (auto* camera = Require<RunCamera>()) camera->SetTimeFollow(seconds);
}

void HeroController::ResetCameraFollowDelay() const {
    if (auto* camera = Require<RunCamera>()) camera->ResetTimeFollow();
}

float HeroController::CameraBaseHeight() const {
    const auto* camera = Require<RunCamera>();
    return camera ? camera->GetHeightBasicNow() : 0.0f;
}

// Without gear the answer is false, so MoveHero leaves out its 1.5 speed factor unless the boat is
// in use.
bool HeroController::RidesHoverbike() const {
    const auto* gear = Require<HeroGear>();
    return gear && gear->IsHoverbike();
}
