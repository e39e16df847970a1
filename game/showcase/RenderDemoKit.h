// The meshes and materials the render demo is dressed with.
#pragma once

#include "game/showcase/RenderDemo.h"

struct RenderDemo::Kit {
    engine::Mesh *box, *ramp, *cylinder, *facetCylinder, *sphere, *facetSphere, *capsule, *coin, *gem;
    engine::Material *grass, *gravel, *sleeper, *rail, *pavement, *pavementAlt, *roof, *trunk, *leaves, *bush;
    engine::Material *lampPost, *lamp, *fence, *barrier, *rampTop, *trainBody, *trainLivery, *trainRoof, *coinGold;
    engine::Material *skin, *shirt, *trousers, *shoe, *hair, *dust;
    std::vector<engine::Material*> buildings;  // facades of several colours and heights
};
