// Which kind a new contact is: from below, from a side, head-on or a slowing obstacle, from where the hero's
// collider is touched, the lanes of the hero and the object, and what the barrier data says.
#include "game/runner/HeroController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Contact.h"
#include "game/world/BarrierInformation.h"

namespace {

// Beyond this sideways offset (in the collider's own unit space) a touch counts as coming from a side.
constexpr float kSideOffset = 0.05f;
// An object whose centre is this far from the lane the hero left stands in another lane.
constexpr float kOtherLane = 1.5f;

TypeCollider SideOf(float localX, TypeCollider otherwise) {
    if (localX < -kSideOffset) return TypeCollider::left;
    if (localX > kSideOffset) return TypeCollider::right;
    return otherwise;
}

bool IsWall(const BarrierInformation* barrier) {
    return barrier && (barrier->isWallLeft || barrier->isWallRight);
}

}  // namespace

bool HeroController::InOtherLane(float objectX) const {
    return std::abs(objectX - oldPointBefore.x) >= kOtherLane;
}

void HeroController::ClassifyContact(const engine::Contact& contact, const BarrierInformation* barrier) {
    const GameObject& object = *contact.gameObject;
    typeCollider = TypeCollider::bottom;
    const GameObject* root = barrier ? barrier->parentBarrier.Get() : nullptr;
    // far below the barrier's root the hero can only be running into it
    const bool certainFront = root && transform().position().y < root->transform().position().y - 2.0f;
    if (certainFront) {
        typeCollider = TypeCollider::front;
    } else if (contact.HasPoints()) {
        const glm::vec3 point = contact.AveragePoint();
        const GameObject* collider = myCollider.Get();
        const glm::vec3 local = (collider ? collider : &gameObject())->transform().InverseTransformPoint(point);
        // the squashed box of a roll reaches less far down, so its threshold sits nearer the centre
        const float belowThreshold = isDown ? -0.05f : -0.3f;
        if (local.y < belowThreshold) {
            ClassifyFromBelow(object, barrier, point, local);
        } else {
            typeCollider = SideOf(local.x, TypeCollider::front);
            if (typeCollider != TypeCollider::front) {
                // a side of something in the hero's own lane is as good as its front
                if (!InOtherLane(object.transform().position().x)) {
                    typeCollider = TypeCollider::front;
                    StumbleTest(barrier, point.x, object.transform().position().x);
                }
            } else {
                ClassifyHeadOn(object, barrier, point.x);
            }
        }
    }
    if (barrier) ApplyBarrierOverrides(*barrier);
    if (typeCollider == TypeCollider::bottom) checkEnterExitCol = contact.gameObjectId;
}

void HeroController::ClassifyFromBelow(const GameObject& object, const BarrierInformation* barrier, glm::vec3 point,
                                       glm::vec3 local) {
    const glm::vec3 at = object.transform().position();
    // touched well below the barrier's top: the hero ran into its face, not onto it
    const float top = at.y + object.transform().localScale().y * 0.5f;
    if (barrier && barrier->typeBarrier != TypeBarrier::neverFall && point.y < top - 2.5f)
        typeCollider = TypeCollider::front;
    // a ramp in another lane is met from the side
    const float pitch = std::fmod(std::abs(object.transform().localEulerAngles().x), 360.0f);
    const bool tilted = pitch > 1e-3f && pitch < 360.0f - 1e-3f;
    if (tilted && InOtherLane(at.x)) typeCollider = SideOf(local.x, typeCollider);
    if (typeCollider == TypeCollider::front) StumbleTest(barrier, point.x, at.x);
}

void HeroController::ClassifyHeadOn(const GameObject& object, const BarrierInformation* barrier, float pointX) {
    const glm::vec3 at = object.transform().position();
    const glm::vec3 hero = transform().position();
    // something already beside or behind the hero, or a barrier that is never a crash in the hero's lane, is
    // stood on: the hero may climb onto it from no higher than half a unit below
    const bool behind = at.z < hero.z;
    const bool neverFallHere = barrier && barrier->typeBarrier == TypeBarrier::neverFall && !InOtherLane(at.x);
    if (behind || neverFallHere) {
        typeCollider = TypeCollider::bottom;
        maxHeightJump = hero.y - 0.5f;
        return;
    }
    StumbleTest(barrier, pointX, at.x);
}

void HeroController::StumbleTest(const BarrierInformation* barrier, float pointX, float objectX) {
    if (IsWall(barrier)) return;
    CheckStumbleSide(pointX, objectX);
}

void HeroController::ApplyBarrierOverrides(const BarrierInformation& barrier) {
    if (barrier.typeBarrier == TypeBarrier::slowSpeed) typeCollider = TypeCollider::slower;
    if (barrier.typeBarrier == TypeBarrier::alwaysFall) typeCollider = TypeCollider::front;
    // a side wall is always met from its side, whatever the touch looked like
    if (typeCollider != TypeCollider::front && typeCollider != TypeCollider::bottom) return;
    if (barrier.isWallLeft)
        typeCollider = TypeCollider::left;
    else if (barrier.isWallRight)
        typeCollider = TypeCollider::right;
}
