// Generated shapes; windings are derived from the intended normals so every front faces out.
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

Vertex MakeVertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    Vertex v;
    v.position = p;
    v.normal = n;
    v.uv = uv;
    return v;
}

// Point on a sphere of radius r: `ring` 0 is the top pole, `rings` the bottom; `seg` goes round y.
glm::vec3 SpherePoint(int seg, int segments, int ring, int rings) {
    // The angle starts at +z and turns towards +x: with 12 segments, seg 0 lies on +z and seg 3 on
    // +x.
    float theta = glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(segments);
    float phi = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    return {std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta)};
}

// Adds a grid of smooth or flat triangles between rows of points given by `point(seg, row)`.
template <class PointFn, class NormalFn>
void AddBands(MeshData& m, int segments, int rows, bool flat, PointFn point, NormalFn normal) {
    // Each cell becomes two triangles with vertices of their own, nothing shared with neighbours,
    // so flat and smooth shading can use the same path. `normal` gets a point and returns the
    // outward direction there.
    for (int r = 0; r < rows; ++r) {
        for (int s = 0; s < segments; ++s) {
            glm::vec3 p00 = point(s, r), p10 = point(s + 1, r), p01 = point(s, r + 1), p11 = point(s + 1, r + 1);
            auto uv = [&](int ss, int rr) {
                // The last column ends at u = 1 instead of wrapping to 0, so the texture does not
                // run backwards across the seam. Row 0 has v = 1.
                return glm::vec2(static_cast<float>(ss) / static_cast<float>(segments),
                                 1.0f - static_cast<float>(rr) / static_cast<float>(rows));
            };
            auto add = [&](glm::vec3 a, int sa, int ra, glm::vec3 b, int sb, int rb, glm::vec3 c, int sc, int rc) {
                glm::vec3 face = glm::cross(b - a, c - a);
                // At the top pole p00 equals p10, so the cell's first triangle has no area. This
                // test has to come before the normalize below, which would divide by zero length.
                if (glm::length(face) < 1e-9f) return;  // degenerate at the poles
                if (flat) {
                    glm::vec3 n = glm::normalize(face);
                    // The cross product may point either way, so it is turned to agree with the
                    // outward direction. The sum a + b + c is three times the centroid, so a
                    // `normal` used with `flat` must depend on the point's direction, not its
                    // distance.
                    if (glm::dot(n, normal(a + b + c)) < 0) n = -n;
                    MeshBuilder::AddTriangle(m, MakeVertex(a, n, uv(sa, ra)), MakeVertex(b, n, uv(sb, rb)),
                                             MakeVertex(c, n, uv(sc, rc)));
                } else {
                    MeshBuilder::AddTriangle(m, MakeVertex(a, normal(a), uv(sa, ra)), MakeVertex(b, normal(b), uv(sb, rb)),
                                             MakeVertex(c, normal(c), uv(sc, rc)));
                }
            };
            add(p00, s, r, p10, s + 1, r, p11, s + 1, r + 1);
            add(p00, s, r, p11, s + 1, r + 1, p01, s, r + 1);
        }
    }
}

}  // namespace

// Compares the face direction with the summed vertex normals and swaps the last two indices when
// they disagree; the vertices stay in the order given. With a = (0,0,0), b = (1,0,0), c = (0,0,1)
// and normals up, the cross product is (0,-1,0), the dot product is -3, and the indices become
// base, base + 2, base + 1.
void MeshBuilder::AddTriangle(MeshData& m, const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c});
    glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    glm::vec3 wanted = a.normal + b.normal + c.normal;
    if (glm::dot(face, wanted) >= 0) m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
    else m.indices.insert(m.indices.end(), {base, base + 2, base + 1});
}

// The corners must follow the outline in either direction, because both triangles share the
// diagonal from corner 0 to corner 2. The winding is judged from the first three corners and
// applied to both triangles, so the quad should be planar.
void MeshBuilder::AddQuad(MeshData& m, const glm::vec3 corners[4], const glm::vec3& normal, const glm::vec2 uvs[4]) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i < 4; ++i) m.vertices.push_back(MakeVertex(corners[i], normal, uvs[i]));
    glm::vec3 face = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (glm::dot(face, normal) >= 0) m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    else m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

MeshData MeshBuilder::Box() {
    MeshData m;
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // each face: normal, and two axes spanning it
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        // c is the face centre, and u and v are half edges. For the +x face, c = (0.5, 0, 0), u =
        // (0, 0, 0.5) and v = (0, 0.5, 0), so the corners run from (0.5, -0.5, -0.5) to (0.5, 0.5,
        // 0.5). Four vertices per face, 24 in all, keep the edges hard.
        glm::vec3 c = f[0] * 0.5f, u = f[1] * 0.5f, v = f[2] * 0.5f;
        const glm::vec3 corners[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
        AddQuad(m, corners, f[0], uv);
    }
    return m;
}

MeshData MeshBuilder::Ramp() {
    MeshData m;
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const float h = 0.5f;
    const glm::vec3 bottom[4] = {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}};
    AddQuad(m, bottom, {0, -1, 0}, uv);
    const glm::vec3 front[4] = {{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}};
    AddQuad(m, front, {0, 0, 1}, uv);
    const glm::vec3 slope[4] = {{-h, -h, -h}, {h, -h, -h}, {h, h, h}, {-h, h, h}};
    // The slope climbs along (0, 1, 1), and (0, 1, -1) is the perpendicular that points up and
    // back. It meets the bottom at z = -h, so there is no back face to add.
    AddQuad(m, slope, glm::normalize(glm::vec3(0, 1, -1)), uv);
    // One corner order serves both sides: AddTriangle keeps it for x = -h and swaps it for x = h.
    for (float x : {-h, h}) {
        glm::vec3 n(x > 0 ? 1.0f : -1.0f, 0, 0);
        AddTriangle(m, MakeVertex({x, -h, -h}, n, {0, 0}), MakeVertex({x, -h, h}, n, {1, 0}),
                    MakeVertex({x, h, h}, n, {1, 1}));
    }
    return m;
}

MeshData MeshBuilder::Cylinder(int segments, bool flat) {
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    MeshData m;
    auto rim = [&](int s, float y) {
        float t = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        return glm::vec3(0.5f * std::sin(t), y, 0.5f * std::cos(t));
    };
    // The side is a single band from the top rim to the bottom one. Its normal ignores y, so the
    // shading stays horizontal up to the rim.
    AddBands(m, segments, 1, flat, [&](int s, int r) { return rim(s, r == 0 ? 0.5f : -0.5f); },
             [](glm::vec3 p) { return glm::normalize(glm::vec3(p.x, 0, p.z)); });
    // Each cap is a fan around its centre. It has its own vertices with vertical normals, which
    // keeps the rim a hard edge. Adding 0.5 to x and z maps the disc into the 0 to 1 UV range.
    for (float y : {0.5f, -0.5f}) {
        glm::vec3 n(0, y > 0 ? 1.0f : -1.0f, 0);
        for (int s = 0; s < segments; ++s) {
            glm::vec3 a = rim(s, y), b = rim(s + 1, y);
            AddTriangle(m, MakeVertex({0, y, 0}, n, {0.5f, 0.5f}), MakeVertex(a, n, {a.x + 0.5f, a.z + 0.5f}),
                        MakeVertex(b, n, {b.x + 0.5f, b.z + 0.5f}));
        }
    }
    return m;
}

MeshData MeshBuilder::Sphere(int segments, int rings, bool flat) {
    segments = std::max(segments, 3);
    // With a single ring both rows would be poles and no triangle would have any area.
    rings = std::max(rings, 2);
    MeshData m;
    AddBands(m, segments, rings, flat, [&](int s, int r) { return 0.5f * SpherePoint(s, segments, r, rings); },
             [](glm::vec3 p) { return glm::normalize(p); });
    return m;
}

MeshData MeshBuilder::Capsule(int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    MeshData m;
    // rows 0..rings: top cap, rings+1: start of the bottom cap; the band between them is the straight side
    auto point = [&](int s, int r) {
        // The equator is used twice, once per cap. With rings = 4 the sphere has 8 rings: rows 0
        // to 4 take rings 0 to 4 moved up by 0.5, and rows 5 to 9 take rings 4 to 8 moved down by
        // 0.5. Band 4 therefore joins y = 0.5 to y = -0.5 as the straight side.
        int ring = r <= rings ? r : r - 1;
        glm::vec3 p = 0.5f * SpherePoint(s, segments, ring, 2 * rings);
        p.y += r <= rings ? 0.5f : -0.5f;
        return p;
    };
    auto normal = [](glm::vec3 p) {
        glm::vec3 c(0, p.y > 0 ? 0.5f : -0.5f, 0);
        // On the straight side the centre slides to the point's own height, giving a horizontal
        // normal. At y = 0.5 and -0.5 this agrees with the caps, so no crease shows.
        if (std::fabs(p.y) <= 0.5f) c.y = p.y;
        return glm::normalize(p - c);
    };
    AddBands(m, segments, 2 * rings + 1, false, point, normal);
    return m;
}

MeshData MeshBuilder::Plane(int cellsX, int cellsZ) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    MeshData m;
    const glm::vec3 up(0, 1, 0);
    for (int z = 0; z <= cellsZ; ++z)
        for (int x = 0; x <= cellsX; ++x) {
            float u = static_cast<float>(x) / static_cast<float>(cellsX);
            float v = static_cast<float>(z) / static_cast<float>(cellsZ);
            m.vertices.push_back(MakeVertex({u - 0.5f, 0, v - 0.5f}, up, {u, v}));
        }
    // Unlike the other shapes, cells share their corner vertices, which works because every normal
    // is up. Each row has one vertex more than it has cells.
    const auto row = static_cast<uint32_t>(cellsX + 1);
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x) {
            // These indices bypass AddTriangle, so nothing corrects their order. For a plane of 2
            // x 1 cells, row is 3 and the second cell has i = 1, giving triangles 1, 4, 5 and 1,
            // 5, 2.
            uint32_t i = static_cast<uint32_t>(z) * row + static_cast<uint32_t>(x);
            // seen from above (+y), (i, i+row, i+row+1) runs clockwise
            m.indices.insert(m.indices.end(), {i, i + row, i + row + 1, i, i + row + 1, i + 1});
        }
    return m;
}

}  // namespace engine
