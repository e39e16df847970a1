// The police car behind the chaser: it keeps to the road, its wheels turn with the track's speed and its light bar
// flashes red and blue.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NotCopied.h"

namespace engine {
class Material;
class MeshRenderer;
}

class TerrainController;

class PoliceCar : public engine::ComponentOf<PoliceCar> {
public:
    // The track whose speed the wheels roll at; without it they stand still.
    engine::Handle<TerrainController> stream;
    std::vector<engine::Handle<engine::GameObject>> wheels;
    engine::Handle<engine::MeshRenderer> redLight, blueLight;
    engine::Handle<engine::Material> redOn, redOff, blueOn, blueOff;
    float wheelRadius = 0.45f;
    // Seconds each light stays lit before the other takes over: a quick alternation that reads as an alarm.
    float flashSeconds = 0.22f;

    // After every frame step, so that the chaser has moved and the car is put back on the road from there.
    void LateUpdate() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    // The road's speed under the car, in units a second.
    float RoadSpeed() const;
    // Keeps the car's wheels on the road whatever height the chaser copies from the hero.
    void KeepOnRoad();
    engine::NotCopied<float> wheelAngle_;
    engine::NotCopied<float> flashClock_;
};
