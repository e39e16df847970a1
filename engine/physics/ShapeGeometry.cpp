// Exact ray, point and sphere tests against boxes, spheres and capsules in world space.
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Answers ray, containment, overlap and thickness questions about a placed box, sphere or capsule.
// Raycast first turns away origins inside the shape, then hands over to the test for its kind. The
// box and capsule ray tests work in the shape's own frame, reached by the conjugate of its
// rotation, so rotations must be unit quaternions. Ray directions must be unit length too, which
// makes each ray parameter t a distance, the same in both frames.
constexpr float kTolerance = 1e-5f;

// The allowance is 1e-5 for values up to 1 and grows with the first argument beyond that: at a =
// 200 it is 0.002.
bool Near(float a, float b) { return std::fabs(a - b) <= kTolerance * std::max(1.0f, std::fabs(a)); }
bool Near(const glm::vec3& a, const glm::vec3& b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }

glm::vec3 AxisVector(int axis) {
    glm::vec3 v(0.0f);
    v[axis] = 1.0f;
    return v;
}

// Ends of a capsule's segment in world space.
void SegmentEnds(const WorldShape& s, glm::vec3& a, glm::vec3& b) {
    // With halfSegment 0 both ends fall on the centre and the capsule acts as a sphere.
    const glm::vec3 along = s.rotation * AxisVector(s.axis) * s.halfSegment;
    a = s.center - along;
    b = s.center + along;
}

glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of no length would divide zero by zero below.
    if (len2 <= 0.0f) return a;
    // The clamp keeps the result between the ends. For a = (0, 0, 0), b = (0, 2, 0) and p = (1, 3,
    // 0) the ratio is 6 / 4 = 1.5, cut to 1, which gives b.
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Smallest t >= 0 at which the ray meets the sphere's surface from outside.
std::optional<float> RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r) {
    // Solves t² + 2bt + cc = 0, which holds for a unit d. From (0, 0, -5) along +z to a unit
    // sphere at the origin, b = -5, cc = 24 and disc = 1, so t = 5 - 1 = 4.
    const glm::vec3 m = o - c;
    const float b = glm::dot(m, d);
    const float cc = glm::dot(m, m) - r * r;
    // The origin is outside and the ray points away from the centre, so no root lies ahead.
    if (cc > 0.0f && b > 0.0f) return std::nullopt;
    const float disc = b * b - cc;
    if (disc < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    // For an origin inside, cc is negative and the root is larger than |b|, so t comes out
    // negative and no hit is reported.
    if (t < 0.0f) return std::nullopt;
    return t;
}

// Cuts the ray by the three pairs of parallel faces. The ray is inside the box from the latest
// entry to the earliest exit, and it misses when that entry comes after that exit.
std::optional<ShapeRayHit> RayBox(const WorldShape& s, const glm::vec3& origin, const glm::vec3& dir, float maxDist) {
    const glm::quat inv = glm::conjugate(s.rotation);
    const glm::vec3 o = inv * (origin - s.center);
    const glm::vec3 d = inv * dir;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float h = s.halfExtents[i];
        // Nearly parallel to this pair of faces: the division would blow up. The ray either misses
        // outright or this axis sets no limit.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h || o[i] > h) return std::nullopt;
            continue;
        }
        // With h = 0.5, o = -3 and d = 1 the crossings are 2.5 and 3.5, entering by the negative
        // face. With o = 3 and d = -1 they come out as 3.5 and 2.5, so they are swapped and the
        // sign turns positive.
        float t0 = (-h - o[i]) / d[i];
        float t1 = (h - o[i]) / d[i];
        float sign = -1.0f;  // entering through the negative face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // A strict comparison, so a ray that meets an edge exactly keeps the normal of the lower
        // axis.
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t1);
    }
    // behind the origin, or the origin inside: no entry ahead
    if (enterAxis < 0 || tEnter > tExit || tEnter < 0.0f || tEnter > maxDist) return std::nullopt;
    glm::vec3 n(0.0f);
    n[enterAxis] = enterSign;
    return ShapeRayHit{tEnter, glm::normalize(s.rotation * n)};
}

// Takes the nearest entry among the capsule's side and its two cap spheres. It relies on Raycast
// having ruled out an origin inside.
std::optional<ShapeRayHit> RayCapsule(const WorldShape& s, const glm::vec3& origin, const glm::vec3& dir,
                                      float maxDist) {
    const glm::quat inv = glm::conjugate(s.rotation);
    const glm::vec3 o = inv * (origin - s.center);
    const glm::vec3 d = inv * dir;
    // The two axes across the segment, in cyclic order: axis 1 gives u = 2 and v = 0.
    const int a = s.axis, u = (a + 1) % 3, v = (a + 2) % 3;
    const float r = s.radius, h = s.halfSegment;
    std::optional<float> best;
    glm::vec3 bestNormal(0.0f);
    // the side: an infinite cylinder around the axis, kept where it lies between the caps
    const float qa = d[u] * d[u] + d[v] * d[v];
    // Half the usual linear coefficient, which is why the discriminant below has no factor of 4.
    const float qb = o[u] * d[u] + o[v] * d[v];
    const float qc = o[u] * o[u] + o[v] * o[v] - r * r;
    // A ray along the axis, or one that starts within the infinite cylinder, cannot enter through
    // the side; only the caps can stop it.
    if (qa > 1e-12f && qc > 0.0f) {
        const float disc = qb * qb - qa * qc;
        if (disc >= 0.0f) {
            const float t = (-qb - std::sqrt(disc)) / qa;
            const float along = o[a] + t * d[a];
            // For r = 0.5 and h = 1 on the y axis, a ray from (-3, 0.8, 0) along +x hits the side
            // at t = 2.5. From y = 1.2 the side is refused, and the upper cap gives about 2.54.
            if (t >= 0.0f && along >= -h && along <= h) {
                best = t;
                glm::vec3 p = o + d * t;
                // Dropping the axis part leaves the vector pointing straight out from the axis; it
                // is normalised on return.
                p[a] = 0.0f;
                bestNormal = p;
            }
        }
    }
    // Caps are tested as whole spheres. Their inner halves lie within the capsule, so a ray from
    // outside meets the real surface first and the smaller t wins.
    for (float end : {-h, h}) {
        glm::vec3 c(0.0f);
        c[a] = end;
        if (auto t = RaySphere(o, d, c, r); t && (!best || *t < *best)) {
            best = t;
            bestNormal = o + d * *t - c;
        }
    }
    if (!best || *best > maxDist) return std::nullopt;
    return ShapeRayHit{*best, glm::normalize(s.rotation * bestNormal)};
}

}  // namespace

bool WorldShape::SameDimensions(const WorldShape& o) const {
    if (kind != o.kind) return false;
    // Only the fields this kind uses are compared; leftover values in the others do not count.
    switch (kind) {
        case ShapeKind::Box: return Near(halfExtents, o.halfExtents);
        case ShapeKind::Sphere: return Near(radius, o.radius);
        case ShapeKind::Capsule: return axis == o.axis && Near(radius, o.radius) && Near(halfSegment, o.halfSegment);
    }
    return false;
}

bool WorldShape::SamePlacement(const WorldShape& o) const {
    // A quaternion and its negative are the same rotation, hence the absolute dot product. It is
    // the cosine of half the angle between them, so rotations up to about half a degree apart
    // count as equal.
    return Near(center, o.center) && std::fabs(std::fabs(glm::dot(rotation, o.rotation)) - 1.0f) <= kTolerance;
}

namespace shapes {

void Decompose(const glm::mat4& world, glm::vec3& position, glm::quat& rotation, glm::vec3& scale) {
    position = glm::vec3(world[3]);
    glm::vec3 cols[3] = {glm::vec3(world[0]), glm::vec3(world[1]), glm::vec3(world[2])};
    for (int i = 0; i < 3; ++i) {
        // A column's length is its scale, so a negative factor comes out positive. A column
        // flattened to zero gets its plain axis, which avoids a division by zero.
        scale[i] = glm::length(cols[i]);
        cols[i] = scale[i] > 0.0f ? cols[i] / scale[i] : AxisVector(i);
    }
    // a mirrored object keeps a proper rotation; shapes are symmetric, so the mirror itself is dropped
    if (glm::dot(glm::cross(cols[0], cols[1]), cols[2]) < 0.0f) cols[0] = -cols[0];
    rotation = glm::normalize(glm::quat_cast(glm::mat3(cols[0], cols[1], cols[2])));
}

Bounds WorldBounds(const WorldShape& s) {
    glm::vec3 ext(0.0f);
    const glm::mat3 m = glm::mat3_cast(s.rotation);
    switch (s.kind) {
        case ShapeKind::Box:
            // Each half extent adds its share along the world axis. A cube of half size 0.5 turned
            // 45 degrees about y reaches 0.707 along x and z, and still 0.5 along y.
            for (int i = 0; i < 3; ++i)
                ext[i] = std::fabs(m[0][i]) * s.halfExtents.x + std::fabs(m[1][i]) * s.halfExtents.y +
                         std::fabs(m[2][i]) * s.halfExtents.z;
            break;
        case ShapeKind::Sphere: ext = glm::vec3(s.radius); break;
        case ShapeKind::Capsule: {
            // The caps add the radius on each axis: upright, with halfSegment 1 and radius 0.5,
            // the extent is (0.5, 1.5, 0.5).
            const glm::vec3 along = m[s.axis] * s.halfSegment;
            ext = glm::abs(along) + glm::vec3(s.radius);
            break;
        }
    }
    return {s.center - ext, s.center + ext};
}

bool Contains(const WorldShape& s, const glm::vec3& point) {
    switch (s.kind) {
        case ShapeKind::Box: {
            const glm::vec3 local = glm::conjugate(s.rotation) * (point - s.center);
            return std::fabs(local.x) < s.halfExtents.x && std::fabs(local.y) < s.halfExtents.y &&
                   std::fabs(local.z) < s.halfExtents.z;
        }
        case ShapeKind::Sphere: return glm::dot(point - s.center, point - s.center) < s.radius * s.radius;
        case ShapeKind::Capsule: {
            glm::vec3 a, b;
            SegmentEnds(s, a, b);
            const glm::vec3 off = point - ClosestOnSegment(a, b, point);
            return glm::dot(off, off) < s.radius * s.radius;
        }
    }
    return false;
}

std::optional<ShapeRayHit> Raycast(const WorldShape& s, const glm::vec3& origin, const glm::vec3& unitDirection,
                                   float maxDistance) {
    // RayCapsule needs this: from the middle of a long capsule, a ray along the axis would
    // otherwise report the inner half of a cap.
    if (Contains(s, origin)) return std::nullopt;
    switch (s.kind) {
        case ShapeKind::Box: return RayBox(s, origin, unitDirection, maxDistance);
        case ShapeKind::Sphere: {
            auto t = RaySphere(origin, unitDirection, s.center, s.radius);
            if (!t || *t > maxDistance) return std::nullopt;
            return ShapeRayHit{*t, glm::normalize(origin + unitDirection * *t - s.center)};
        }
        case ShapeKind::Capsule: return RayCapsule(s, origin, unitDirection, maxDistance);
    }
    return std::nullopt;
}

bool OverlapsSphere(const WorldShape& s, const glm::vec3& centre, float radius) {
    switch (s.kind) {
        case ShapeKind::Box: {
            const glm::vec3 local = glm::conjugate(s.rotation) * (centre - s.center);
            // A centre inside the box clamps to itself, so the gap is zero and it overlaps. With
            // half extents 0.5, a centre at local (2, 0, 0) and radius 1.5 just touches, which
            // counts.
            const glm::vec3 closest = glm::clamp(local, -s.halfExtents, s.halfExtents);
            const glm::vec3 off = local - closest;
            return glm::dot(off, off) <= radius * radius;
        }
        case ShapeKind::Sphere: {
            const float r = s.radius + radius;
            return glm::dot(centre - s.center, centre - s.center) <= r * r;
        }
        case ShapeKind::Capsule: {
            glm::vec3 a, b;
            SegmentEnds(s, a, b);
            const glm::vec3 off = centre - ClosestOnSegment(a, b, centre);
            // Two round shapes touch when their centre lines are no farther apart than the sum of
            // their radii.
            const float r = s.radius + radius;
            return glm::dot(off, off) <= r * r;
        }
    }
    return false;
}

float WidthAlong(const WorldShape& s, const glm::vec3& d) {
    const glm::mat3 m = glm::mat3_cast(s.rotation);
    switch (s.kind) {
        case ShapeKind::Box:
            // Twice the half extents projected on d, which must be a unit vector. An unrotated
            // plate with half extents (2, 0.05, 2) is 0.1 thick along y.
            return 2.0f * (std::fabs(glm::dot(d, m[0])) * s.halfExtents.x +
                           std::fabs(glm::dot(d, m[1])) * s.halfExtents.y +
                           std::fabs(glm::dot(d, m[2])) * s.halfExtents.z);
        case ShapeKind::Sphere: return 2.0f * s.radius;
        // The radius counts in full in any direction, the segment only by the part of it that lies
        // along d.
        case ShapeKind::Capsule: return 2.0f * (s.radius + s.halfSegment * std::fabs(glm::dot(d, m[s.axis])));
    }
    return 0.0f;
}

WorldShape Interpolate(const WorldShape& a, const WorldShape& b, float t) {
    // Kind and sizes come from b even at t = 0; only the placement is blended.
    WorldShape out = b;
    out.center = a.center + (b.center - a.center) * t;
    out.rotation = glm::slerp(a.rotation, b.rotation, t);
    return out;
}

}  // namespace shapes
}  // namespace engine
