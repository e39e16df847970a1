// Generated shapes: fronts face their normals, closed shapes face outward, sizes are unit, UVs in range.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

using engine::MeshBuilder;
using engine::MeshData;

namespace {

// Describes one generated shape for a shared test: how to make it, its expected extents and
// whether it encloses a volume. ShapeTest runs the same checks on every entry of the list below
// it, so a new shape needs only a new entry. Winding is judged through the cross product of two
// triangle edges, compared first with the stored normals and then, for closed shapes, with the
// direction away from the centre. A separate test joins shapes with Append and checks index ranges
// and mirroring.
struct ShapeCase {
    std::string name;
    std::function<MeshData()> make;
    glm::vec3 size;
    bool closed;
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, TrianglesWindClockwiseFacingOutwardWithUnitSizeAndUvs) {
    const ShapeCase& c = GetParam();
    MeshData m = c.make();
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    engine::Bounds b = m.ComputeBounds();
    // Extents are measured rather than corner positions, so a shape may sit anywhere around its
    // origin.
    EXPECT_NEAR(b.max.x - b.min.x, c.size.x, 1e-3f);
    EXPECT_NEAR(b.max.y - b.min.y, c.size.y, 1e-3f);
    EXPECT_NEAR(b.max.z - b.min.z, c.size.z, 1e-3f);
    const glm::vec3 centre = b.center();
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const auto& va = m.vertices[m.indices[i]];
        const auto& vb = m.vertices[m.indices[i + 1]];
        const auto& vc = m.vertices[m.indices[i + 2]];
        // The direction depends on the index order. Corners (0,0,0), (0,1,0), (1,0,0) give
        // (0,0,-1), so going up and then right faces -z; swapping two indices would turn it round.
        glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
        // The length is twice the triangle's area, and one with no area has no direction to test.
        if (glm::length(face) < 1e-7f) continue;  // degenerate caps at poles
        // The three normals are summed because corners of smooth shapes point different ways, and
        // together they stand for the whole triangle.
        EXPECT_GT(glm::dot(face, va.normal + vb.normal + vc.normal), 0.0f) << c.name << " triangle " << i / 3;
        if (c.closed) {
            glm::vec3 mid = (va.position + vb.position + vc.position) / 3.0f;
            // These shapes are convex, so an outward face points away from the centre. This
            // catches a shape whose normals and winding are both reversed, which the check above
            // would pass. The small negative limit allows for rounding.
            EXPECT_GT(glm::dot(face, mid - centre), -1e-5f) << c.name << " faces inward at " << i / 3;
        }
    }
    for (const auto& v : m.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
        // The margin of 0.0001 on both sides lets rounding at a seam or edge pass.
        EXPECT_TRUE(v.uv.x >= -1e-4f && v.uv.x <= 1.0001f && v.uv.y >= -1e-4f && v.uv.y <= 1.0001f) << c.name;
    }
}

// The capsule is 2 high because its round ends add to its width of 1. The plane has no height and
// no inside, so it skips the outward check.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(ShapeCase{"box", [] { return MeshBuilder::Box(); }, {1, 1, 1}, true},
                      ShapeCase{"ramp", [] { return MeshBuilder::Ramp(); }, {1, 1, 1}, true},
                      ShapeCase{"cylinder", [] { return MeshBuilder::Cylinder(12); }, {1, 1, 1}, true},
                      ShapeCase{"flatCylinder", [] { return MeshBuilder::Cylinder(8, true); }, {1, 1, 1}, true},
                      ShapeCase{"sphere", [] { return MeshBuilder::Sphere(12, 8); }, {1, 1, 1}, true},
                      ShapeCase{"capsule", [] { return MeshBuilder::Capsule(12, 4); }, {1, 2, 1}, true},
                      ShapeCase{"plane", [] { return MeshBuilder::Plane(3, 4); }, {1, 0, 1}, false}),
    [](const auto& info) { return info.param.name; });

TEST(MeshDataTest, AppendKeepsSubmeshesContiguousAndMirrorsKeepFrontsOut) {
    MeshData m;
    m.Append(MeshBuilder::Box(), glm::mat4(1.0f), glm::vec4(1.0f), 0);
    m.Append(MeshBuilder::Ramp(), glm::translate(glm::mat4(1.0f), {3, 0, 0}), glm::vec4(1, 0, 0, 1), 1);
    // a second box into submesh 0 after submesh 1 exists must land inside submesh 0's run
    m.Append(MeshBuilder::Box(), glm::scale(glm::mat4(1.0f), {-1, 1, 1}), glm::vec4(0, 1, 0, 1), 0);
    ASSERT_EQ(m.submeshCount(), 2u);
    // The counts are taken from newly built shapes, so the test holds if a box is later built from
    // more triangles.
    const size_t boxIndices = MeshBuilder::Box().indices.size();
    EXPECT_EQ(m.GetSubmesh(0).firstIndex, 0u);
    EXPECT_EQ(m.GetSubmesh(0).indexCount, 2 * boxIndices);
    // The second box is put in front of the ramp's indices, which moves the ramp's start from one
    // box length to two.
    EXPECT_EQ(m.GetSubmesh(1).firstIndex, 2 * boxIndices);
    EXPECT_EQ(m.GetSubmesh(1).indexCount, MeshBuilder::Ramp().indices.size());
    // the red ramp's indices point at red vertices only
    const engine::Submesh ramp = m.GetSubmesh(1);
    for (uint32_t i = ramp.firstIndex; i < ramp.firstIndex + ramp.indexCount; ++i)
        EXPECT_EQ(m.vertices[m.indices[i]].color, glm::vec4(1, 0, 0, 1));
    // the mirrored box still winds its fronts toward its normals
    for (uint32_t i = static_cast<uint32_t>(boxIndices); i < 2 * boxIndices; i += 3) {
        // The second half of submesh 0 is the mirrored box. A scale of -1 on one axis turns the
        // winding round, so Append has to reverse the index order to keep the fronts outside.
        const auto& a = m.vertices[m.indices[i]];
        const auto& b = m.vertices[m.indices[i + 1]];
        const auto& c = m.vertices[m.indices[i + 2]];
        EXPECT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal), 0.0f);
    }
}

}  // namespace
