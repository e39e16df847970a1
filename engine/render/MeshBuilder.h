// Shapes generated in code: box, ramp, cylinder, sphere, capsule and plane, each with normals and UVs.
#pragma once

#include "engine/render/MeshData.h"

namespace engine {

// Every shape fills a unit size around its centre, so an object's scale is its size:
// box 1 x 1 x 1; ramp rising along +z from the bottom of its back edge to the top of its front;
// cylinder of diameter 1 and height 1 along y; sphere of diameter 1; capsule of diameter 1 and
// height 2 along y; plane of 1 x 1 in x-z facing up, split into cells so the curved world can bend it.
class MeshBuilder {
public:
    static MeshData Box();
    static MeshData Ramp();
    // `flat` gives each facet its own normal, for the low-poly look.
    static MeshData Cylinder(int segments = 12, bool flat = false);
    static MeshData Sphere(int segments = 12, int rings = 8, bool flat = false);
    static MeshData Capsule(int segments = 12, int rings = 4);
    static MeshData Plane(int cellsX = 1, int cellsZ = 1);

    // One triangle or quad facing `normal`; the winding is set from the normal, so callers need not order corners.
    static void AddTriangle(MeshData& m, const Vertex& a, const Vertex& b, const Vertex& c);
    static void AddQuad(MeshData& m, const glm::vec3 corners[4], const glm::vec3& normal, const glm::vec2 uvs[4]);
};

}  // namespace engine
