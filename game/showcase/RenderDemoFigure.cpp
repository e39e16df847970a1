// A running stride from a few sines: legs and arms swing opposite, knees and elbows bend, the body bobs.
#include "game/showcase/RenderDemoFigure.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
// Sets the whole local rotation, so yaw and roll go to zero. A joint whose handle yields no object
// is skipped, and the rest of the pose still runs.
void Turn(const engine::Handle<engine::GameObject>& joint, float pitchDegrees) {
    if (engine::GameObject* o = joint.Get()) o->transform().SetLocalEulerAngles({pitchDegrees, 0.0f, 0.0f});
}
}  // namespace

void RenderDemoFigure::Steer() {
    engine::Input& in = engine().input();
    using engine::Key;
    int move = 0;
    bool jump = in.GetKeyDown(Key::Up) || in.GetKeyDown(Key::W) || in.GetKeyDown(Key::Space);
    if (in.GetKeyDown(Key::Left) || in.GetKeyDown(Key::A)) move = -1;
    if (in.GetKeyDown(Key::Right) || in.GetKeyDown(Key::D)) move = 1;
    if (in.GetKeyDown(Key::Escape)) engine().Quit();
    // a swipe: a drag of a tenth of the screen's width decides, once per touch
    const float threshold = 0.1f * in.screenSize().x;
    // `swiping_` and `swipeStart_` outlive the frame, so a slow drag is still measured from where
    // the touch began.
    for (const engine::InputEvent& e : in.pointerEvents()) {
        if (e.type == engine::InputEvent::Type::PointerDown) {
            swiping_ = true;
            swipeStart_ = e.position;
        } else if (e.type == engine::InputEvent::Type::PointerUp) {
            swiping_ = false;
        } else if (swiping_) {
            const glm::vec2 d = e.position - swipeStart_;
            // Sideways wins only when it is the larger axis; a steeper drag falls through to the
            // jump test, and one that fits neither stays open.
            if (std::fabs(d.x) > threshold && std::fabs(d.x) > std::fabs(d.y)) move = d.x > 0 ? 1 : -1;
            else if (d.y > threshold) jump = true;
            else continue;
            swiping_ = false;
        }
    }
    // The outer lanes hold: from lane 1, a move of 1 gives 2 and clamps back to 1.
    lane_ = std::clamp(lane_ + move, -1, 1);
    // A jump asked for in mid-air is dropped, not queued.
    if (jump && jumpTime_ < 0.0f) jumpTime_ = 0.0f;
}

void RenderDemoFigure::Update() {
    Steer();
    const float dt = engine().time().deltaTime;
    // a lane change in about a fifth of a second, a jump of about 0.9 s in the air
    glm::vec3 at = transform().localPosition();
    // Covers a share of the remaining gap, about 0.23 at 60 frames a second; the cap at 1 stops a
    // long frame overshooting the lane.
    at.x += (static_cast<float>(lane_) * laneWidth - at.x) * std::min(1.0f, dt * 14.0f);
    at.y = 0.0f;
    if (jumpTime_ >= 0.0f) {
        jumpTime_ += dt;
        const float t = jumpTime_ / 0.9f;
        // A parabola peaking at 1.6 when t is 0.5. On landing, y keeps the zero set above.
        if (t >= 1.0f) jumpTime_ = -1.0f;
        else at.y = 4.0f * 1.6f * t * (1.0f - t);
    }
    transform().SetLocalPosition(at);
    if (engine::GameObject* rig = cameraRig.Get()) {
        glm::vec3 c = rig->transform().localPosition();
        // The camera trails more slowly and goes only 70% of the way: 1.75 for a lane at 2.5.
        c.x += (at.x * 0.7f - c.x) * std::min(1.0f, dt * 6.0f);
        rig->transform().SetLocalPosition(c);
    }

    const float phase = static_cast<float>(engine().time().time) * stridesPerSecond * glm::two_pi<float>();
    const float s = std::sin(phase);
    Turn(leftHip, 40.0f * s);
    Turn(rightHip, -40.0f * s);
    // a knee bends most while its leg swings forward
    Turn(leftKnee, 55.0f * std::max(0.0f, std::sin(phase + 1.2f)) + 10.0f);
    // The negated sine puts this knee half a stride after the left; both stay between 10 and 65
    // degrees.
    Turn(rightKnee, 55.0f * std::max(0.0f, -std::sin(phase + 1.2f)) + 10.0f);
    Turn(leftShoulder, -45.0f * s);
    Turn(rightShoulder, 45.0f * s);
    Turn(leftElbow, -70.0f);
    Turn(rightElbow, -70.0f);
    if (engine::GameObject* b = body.Get()) {
        glm::vec3 p = b->transform().localPosition();
        // Two bobs a stride, lowest when the legs are widest apart. The jump moves the root
        // instead, so the two add up.
        p.y = 1.0f + 0.08f * std::fabs(std::cos(phase));
        b->transform().SetLocalPosition(p);
        b->transform().SetLocalEulerAngles({8.0f, 0.0f, 0.0f});
    }
}

void RenderDemoFigure::RemapReferences(const engine::ReferenceMap& map) {
    // Every handle in the class must be listed here, or it is left out of the remapping.
    for (auto* h : {&cameraRig, &body, &leftHip, &rightHip, &leftKnee, &rightKnee, &leftShoulder, &rightShoulder, &leftElbow,
                    &rightElbow})
        map.Remap(*h);
}
