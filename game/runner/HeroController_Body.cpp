// The hero's rigid body: the downward push, stopping, and the switches between gravity and kinematic flight.
#include "game/runner/HeroController.h"

#include "engine/physics/RigidBody.h"

void HeroController::AddForceHero(float value) {
    engine::RigidBody* body = myRigid.Get();
    if (!body) return;
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    // the push grows with the run speed, so jumps stay as long in distance as the world speeds up
    body->AddVelocityChange(glm::vec3(0.0f, -value * Modules::speedGame * numSpeedAct, 0.0f));
    body->WakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
    StopBody(sleep);
}

void HeroController::SetRigibodyNormal() {
    engine::RigidBody* body = myRigid.Get();
    if (!body) return;
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->WakeUp();
}

void HeroController::StopBody(bool sleep) {
    engine::RigidBody* body = myRigid.Get();
    if (!body) return;
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    if (sleep) body->Sleep();
}

void HeroController::SetBodyKinematic(bool kinematic) {
    if (engine::RigidBody* body = myRigid.Get()) body->SetKinematic(kinematic);
}

void HeroController::SetBodyGravity(bool gravity) {
    if (engine::RigidBody* body = myRigid.Get()) body->SetUseGravity(gravity);
}

void HeroController::SetBodyInterpolate(bool interpolate) {
    if (engine::RigidBody* body = myRigid.Get()) body->SetInterpolate(interpolate);
}

void HeroController::WakeBodyIfSleeping() {
    engine::RigidBody* body = myRigid.Get();
    if (body && body->IsSleeping()) body->WakeUp();
}
