// The pose of a jointed figure read from the pose channels of the clip its player plays, and put on its joints.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"

namespace engine {
class Animation;
class GameObject;
}

struct FigurePose {
    // The body's place and turn relative to the figure's origin, and the limbs' swings, in degrees.
    glm::vec3 bodyAt{0.0f, 1.3f, 0.0f};
    glm::vec3 bodyAngles{8.0f, 0.0f, 0.0f};
    float squash = 1.0f;
    float leftHip = 0.0f, rightHip = 0.0f;
    float leftShoulder = 0.0f, rightShoulder = 0.0f;
    float leftSpread = 0.0f, rightSpread = 0.0f;

    // The current clip's pose; a clip that has ended holds its last pose. False, with the rest pose, when the
    // player plays nothing that poses the figure.
    static bool FromClip(const engine::Animation* player, FigurePose& pose);
    // The way from this pose to the target by this fraction, so a clip change never snaps a joint in one frame.
    void MoveTowards(const FigurePose& target, float fraction);

    struct Joints {
        engine::Handle<engine::GameObject> body, leftHip, rightHip, leftShoulder, rightShoulder;
    };
    void Apply(const Joints& joints) const;
};
