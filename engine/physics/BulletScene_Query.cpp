// Ray and sphere queries, answered exactly against every collider's shape where its object stands now.
#include "engine/physics/BulletScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

namespace {

// Runs each query as one pass over colliders_, with no broadphase to narrow it first. Wanted drops
// a collider whose layer is not in the mask, or a trigger when triggers are ignored; the rest are
// tested through QueryShape, which recomputes a shape whose transform or settings changed since
// the last sync. A query between steps therefore sees moves that Bullet's objects have not
// received yet, without forcing a sync.
bool Wanted(const ColliderProxy& p, unsigned layerMask, QueryTriggers triggers) {
    if ((layerMask & Layers::Mask(p.layer())) == 0) return false;
    return !(p.collider->isTrigger() && triggers == QueryTriggers::Ignore);
}

}  // namespace

std::vector<RayHit> BulletScene::RayCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                         unsigned layerMask, QueryTriggers triggers) {
    std::vector<RayHit> hits;
    const float length = glm::length(direction);
    // The negated comparison makes a NaN length fail too, and a zero length would divide by zero
    // below. An infinite maxDistance passes.
    if (!(length > 0.0f) || !std::isfinite(length) || std::isnan(maxDistance) || maxDistance < 0.0f) return hits;
    const glm::vec3 dir = direction / length;
    for (const auto& p : colliders_) {
        if (!Wanted(*p, layerMask, triggers)) continue;
        const std::optional<ShapeRayHit> hit = shapes::Raycast(QueryShape(*p), origin, dir, maxDistance);
        if (hit) hits.push_back({origin + dir * hit->distance, hit->normal, hit->distance, p->collider, p->owner});
    }
    // Hits at equal distance keep the order of colliders_, so ties go to the earlier collider, as
    // in RayCastNearest.
    std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RayHit> BulletScene::RayCastNearest(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, unsigned layerMask, QueryTriggers triggers) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !std::isfinite(length) || std::isnan(maxDistance) || maxDistance < 0.0f) return {};
    const glm::vec3 dir = direction / length;
    // nothing beyond the nearest hit so far matters; of equally near hits the first collider's stands
    std::optional<RayHit> nearest;
    float reach = maxDistance;
    for (const auto& p : colliders_) {
        if (!Wanted(*p, layerMask, triggers)) continue;
        const std::optional<ShapeRayHit> hit = shapes::Raycast(QueryShape(*p), origin, dir, reach);
        if (!hit || (nearest && !(hit->distance < nearest->distance))) continue;
        nearest = RayHit{origin + dir * hit->distance, hit->normal, hit->distance, p->collider, p->owner};
        // Later shapes are tested only up to here: after hits at 8 and then 3, a shape 5 away is
        // out of range.
        reach = hit->distance;
    }
    return nearest;
}

std::vector<Collider*> BulletScene::OverlapSphere(const glm::vec3& centre, float radius, unsigned layerMask,
                                                  QueryTriggers triggers) {
    std::vector<const ColliderProxy*> found;
    // Rejects a negative or NaN radius; zero is let through.
    if (!(radius >= 0.0f)) return {};
    for (const auto& p : colliders_)
        if (Wanted(*p, layerMask, triggers) && shapes::OverlapsSphere(QueryShape(*p), centre, radius))
            found.push_back(p.get());
    // Ordering by serial keeps the result independent of the order of colliders_.
    std::sort(found.begin(), found.end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial < b->serial; });
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (const ColliderProxy* p : found) out.push_back(p->collider);
    return out;
}

}  // namespace engine::detail
