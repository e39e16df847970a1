// Poses the officer from the keyframes of the chaser's clip.
#include "game/runner/ChaserFigure.h"

#include "engine/anim/Animation.h"
#include "game/runner/EnemyController.h"
#include "game/runner/FigurePose.h"

// Puts the pose of the controller's current clip on the officer's five joints each frame, and
// leaves them as they are when the controller or the body is missing. RemapReferences redirects
// those same handles.
void ChaserFigure::Update() {
    const EnemyController* c = chaser.Get();
    if (!c || !body) return;
    FigurePose pose;
    FigurePose::FromClip(c->aniEnemy.Get(), pose);
    pose.Apply({body, leftHip, rightHip, leftShoulder, rightShoulder});
}

void ChaserFigure::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(chaser);
    for (auto* joint : {&body, &leftHip, &rightHip, &leftShoulder, &rightShoulder}) map.Remap(*joint);
}
