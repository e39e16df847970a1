// One stretch of the demo track: three lanes of rails on sleepers, pavements, fences, lamps, trees,
// houses, and on the lanes barriers, ramps, a train and rows of coins.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/showcase/RenderDemo.h"
#include "game/showcase/RenderDemoKit.h"

void RenderDemo::DressSegment(engine::Engine& engine, const Kit& k, engine::GameObject* seg, int index,
                              std::vector<engine::GameObject*>& coins) {
    // each stretch draws from its own stream, so the demo looks the same on every run
    engine::Random random(0x5eed0000u + static_cast<uint64_t>(index));
    const float L = kSegmentLength;
    const float lanes[3] = {-2.5f, 0.0f, 2.5f};
    auto piece = [&](engine::Mesh* m, engine::Material* mat, glm::vec3 p, glm::vec3 s, glm::vec3 e = glm::vec3(0.0f)) {
        return Piece(engine, seg, m, mat, p, s, e);
    };

    // ground: the track bed between grass verges
    piece(k.box, k.gravel, {0, -0.15f, L / 2}, {8.6f, 0.3f, L});
    piece(k.box, k.grass, {-22.0f, -0.2f, L / 2}, {26.0f, 0.4f, L});
    piece(k.box, k.grass, {22.0f, -0.2f, L / 2}, {26.0f, 0.4f, L});

    for (float x : lanes) {
        for (float z = 0.4f; z < L; z += 0.8f) piece(k.box, k.sleeper, {x, 0.06f, z}, {2.0f, 0.12f, 0.32f});
        for (float side : {-0.7f, 0.7f}) piece(k.box, k.rail, {x + side, 0.2f, L / 2}, {0.12f, 0.16f, L});
    }

    for (float side : {-1.0f, 1.0f}) {
        // pavement in alternating slabs
        for (int t = 0; t < 4; ++t)
            piece(k.box, t % 2 ? k.pavementAlt : k.pavement, {side * 5.6f, 0.1f, (static_cast<float>(t) + 0.5f) * L / 4},
                  {2.2f, 0.2f, L / 4});
        // fence along the track bed
        for (float z = 0.5f; z < L; z += 1.0f) piece(k.box, k.fence, {side * 4.45f, 0.45f, z}, {0.12f, 0.9f, 0.12f});
        piece(k.box, k.fence, {side * 4.45f, 0.75f, L / 2}, {0.06f, 0.08f, L});
        piece(k.box, k.fence, {side * 4.45f, 0.4f, L / 2}, {0.06f, 0.08f, L});
        // lamps
        for (float z = 3.0f; z < L; z += 7.0f) {
            piece(k.facetCylinder, k.lampPost, {side * 6.3f, 1.8f, z}, {0.16f, 3.6f, 0.16f});
            piece(k.facetSphere, k.lamp, {side * 6.3f, 3.75f, z}, {0.45f, 0.45f, 0.45f});
        }
        // bushes along the pavement's outer edge
        for (int b = 0; b < 10; ++b)
            piece(k.gem, k.bush, {side * 7.1f, 0.35f, (static_cast<float>(b) + 0.5f) * L / 10},
                  glm::vec3(random.Range(0.6f, 0.95f)), {0.0f, random.Range(0.0f, 360.0f), 0.0f});
        // houses with roofs, trees in the gaps
        float z = 1.0f;
        for (int h = 0; h < 3; ++h) {
            const int floors = random.Range(1, 4);
            const float height = 4.0f * static_cast<float>(floors);
            const float width = random.Range(4.5f, 5.5f);
            const float x = side * (11.0f + random.Range(0.0f, 1.5f));
            engine::Material* facade = k.buildings[static_cast<size_t>(random.Range(0, 6) * 3 + floors - 1)];
            piece(k.box, facade, {x, height / 2, z + width / 2}, {6.0f, height, width});
            piece(k.box, k.roof, {x, height + 0.2f, z + width / 2}, {6.4f, 0.4f, width + 0.4f});
            // a ledge under each floor on the side that faces the track
            for (int f = 1; f < floors + 1; ++f)
                piece(k.box, k.roof, {x - side * 3.05f, 4.0f * static_cast<float>(f) - 0.1f, z + width / 2},
                      {0.2f, 0.14f, width});
            const float gap = z + width + 0.9f;
            piece(k.facetCylinder, k.trunk, {side * 8.6f, 0.8f, gap}, {0.3f, 1.6f, 0.3f});
            piece(k.facetSphere, k.leaves, {side * 8.6f, 2.2f, gap}, glm::vec3(random.Range(1.6f, 2.1f)),
                  {0.0f, random.Range(0.0f, 360.0f), 0.0f});
            piece(k.facetCylinder, k.trunk, {side * 9.4f, 0.7f, gap + 0.3f}, {0.26f, 1.4f, 0.26f});
            piece(k.facetSphere, k.leaves, {side * 9.4f, 1.9f, gap + 0.3f}, glm::vec3(random.Range(1.3f, 1.7f)),
                  {0.0f, random.Range(0.0f, 360.0f), 0.0f});
            z += width + 1.8f;
        }
    }

    // on the lanes: the first stretch stays clear in front of the runner
    if (index < 2) return;
    // obstacles keep to the side lanes, so the runner in the middle never runs through one
    const int blocked = random.Range(0, 2) * 2;
    const int kind = index % 3;
    const float lz = random.Range(4.0f, 8.0f);
    const float x = lanes[blocked];
    if (kind == 0) {
        // a barrier on two legs
        piece(k.box, k.barrier, {x, 0.95f, lz}, {2.0f, 0.5f, 0.2f});
        for (float leg : {-0.8f, 0.8f}) piece(k.box, k.lampPost, {x + leg, 0.4f, lz}, {0.12f, 0.8f, 0.12f});
    } else if (kind == 1) {
        // a ramp up to a train car
        piece(k.ramp, k.rampTop, {x, 1.3f, lz}, {2.1f, 2.6f, 5.0f});
        piece(k.box, k.trainBody, {x, 1.6f, lz + 8.0f}, {2.3f, 3.0f, 11.0f});
        piece(k.box, k.trainLivery, {x, 1.9f, lz + 8.0f}, {2.34f, 0.5f, 10.6f});
        piece(k.box, k.trainRoof, {x, 3.2f, lz + 8.0f}, {2.1f, 0.2f, 10.6f});
    } else {
        piece(k.box, k.barrier, {x, 0.5f, lz}, {2.0f, 1.0f, 0.6f});
    }
    // a row of coins on another lane
    const float cx = lanes[random.Range(0, 2) == 0 ? 1 : 2 - blocked];
    for (int c = 0; c < 8; ++c) {
        engine::GameObject* coin =
            piece(k.coin, k.coinGold, {cx, 1.0f, 2.0f + static_cast<float>(c) * 2.0f}, {0.7f, 0.7f, 0.7f},
                  {0.0f, static_cast<float>(c) * 25.0f, 0.0f});
        coin->SetTag("Coin");
        coins.push_back(coin);
    }
}
